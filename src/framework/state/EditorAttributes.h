#pragma once

// Layout hints for a scene editor. A class states them as `static constexpr` members; the game never reads them.

#include <string_view>

namespace magpie {

/// Hides a field according to a boolean property of the same class.
struct DevHideInInspectorAttribute {
    std::string_view refbooleanProperty;
    bool invertValue = false;
};

/// The heading above a class's fields.
struct DevClassHeaderAttribute {
    std::string_view header;
    bool openClose = true;
    std::string_view iconName = "icon_v2";
    bool useHelpBox = false;
    std::string_view helpBoxText;

    constexpr explicit DevClassHeaderAttribute(std::string_view title) : header(title) {}
    constexpr DevClassHeaderAttribute(std::string_view title, std::string_view help)
        : header(title), useHelpBox(true), helpBoxText(help) {}
};

/// The toolbar tab that a field stands under.
struct DevEditorToolbarAttribute {
    std::string_view title;
};

} // namespace magpie
