#pragma once

namespace magpie::content {

/// "TopDownMode": the stored top-down level, with its HUD and panels.
void BuildTopDownMode();
/// "StoryScene": the short tale before the first top-down level, which goes on to "TopDownMode".
void BuildStoryScene();

} // namespace magpie::content
