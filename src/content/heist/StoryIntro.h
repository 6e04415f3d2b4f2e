#pragma once

namespace magpie::content {

/// "StoryScene": the intro that is told before a mode's first level, which goes on to that mode's scene.
void BuildStoryScene();

} // namespace magpie::content
