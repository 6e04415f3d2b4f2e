#pragma once

namespace magpie::content {

/// "MainMenuScene" in its plainest form: the title over the night street, a way into the city and a way out.
void BuildPlainMenu();

} // namespace magpie::content
