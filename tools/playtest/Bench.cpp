#include "Commands.h"
#include "Modes.h"

#include <fstream>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace magpie::playtest {
namespace {

double Rounded(double milliseconds) { return std::round(milliseconds * 1000) / 1000; }

double Percentile(std::vector<double> samples, double fraction) {
    std::ranges::sort(samples);
    return Rounded(samples[std::size_t(fraction * double(samples.size() - 1) + 0.5)]);
}

Json Spread(const std::vector<double>& samples) {
    return Json::Record({{"p50", Percentile(samples, 0.5)}, {"p99", Percentile(samples, 0.99)}});
}

/// Frames a second at the median frame and at the slowest one in a hundred, as a player would count them.
Json Rates(const std::vector<double>& frameMilliseconds) {
    const auto rate = [&](double fraction) { return std::round(10000 / Percentile(frameMilliseconds, fraction)) / 10; };
    return Json::Record({{"p50", rate(0.5)}, {"p99", rate(0.99)}});
}

double TimeDraw(Renderer& renderer, void (Renderer::*draw)()) {
    const Stopwatch watch;
    (renderer.*draw)();
    renderer.Finish();
    return watch.Milliseconds();
}

Json Bench(Session& session, const Words& words) {
    const int frames = words.Int(0);
    if (frames < 1) throw CommandError("a benchmark needs at least one frame");
    Renderer& renderer = session.Graphics();
    // A scene's first picture also bakes its light, which a player waits for as part of the load.
    const double loadMilliseconds = Scenes::LastLoadMilliseconds() + TimeDraw(renderer, &Renderer::Draw);

    std::vector<double> simulation, render, frame, floor;
    RenderStats most;
    session.afterFrame = [&](double milliseconds) {
        simulation.push_back(milliseconds);
        render.push_back(TimeDraw(renderer, &Renderer::Draw));
        frame.push_back(milliseconds + render.back());
        most = {std::max(most.drawCalls, renderer.Stats().drawCalls),
                std::max(most.triangles, renderer.Stats().triangles)};
        // Frame by frame, so that both see the same load on the machine.
        floor.push_back(TimeDraw(renderer, &Renderer::DrawFloor));
    };
    const std::shared_ptr<void> stopTiming{nullptr, [&](void*) { session.afterFrame = {}; }};
    session.Within(frames, [&] {
        if (const GameMode* mode = RunningMode()) mode->play(session);
        for (;;) session.Frame();
    });

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return Json::Record({{"simMs", Spread(simulation)},
                         {"renderMs", Spread(render)},
                         {"frameMs", Spread(frame)},
                         {"fps", Rates(frame)},
                         {"floorMs", Percentile(floor, 0.5)},
                         {"drawCalls", most.drawCalls},
                         {"triangles", most.triangles},
                         {"loadMs", Rounded(loadMilliseconds)},
                         {"firstFrameMs", Rounded(session.FirstFrameMilliseconds())},
                         {"peakRssMb", int(usage.ru_maxrss / 1024)}});
}

/// What the process holds in memory now, unlike the peak that `bench` reports: a leak shows as a rise that stays.
/// The heap's share leaves out what the allocator keeps in reserve.
Json Memory(Session&, const Words&) {
    long pages = 0, resident = 0;
    std::ifstream{"/proc/self/statm"} >> pages >> resident;
    if (resident <= 0) throw CommandError("cannot read this process's memory use");
    const struct mallinfo2 heap = mallinfo2();
    return Json::Record({{"residentKb", resident * (sysconf(_SC_PAGESIZE) / 1024)},
                         {"heapKb", std::int64_t((heap.uordblks + heap.hblkhd) / 1024)}});
}

} // namespace

void AddBenchCommand(CommandTable& table) { table.insert({{"bench", Bench}, {"memory", Memory}}); }

} // namespace magpie::playtest
