/*
 * Switches a panel's object on or off, and just before each change sends an analytics event built
 * from its name, such as "Shop_Panel_Opened" for "Shop".
 */
#include "framework/panels/PanelBehaviour.h"

#include "engine/core/Object.h"
#include "framework/events/EventHandler.h"

namespace magpie {

const std::string& PanelBehaviour::Name() const { return m_name.empty() ? Owner().name : m_name; }

void PanelBehaviour::Activate() {
    EventHandler::AnalyticsEvent.Send(Name() + "_Panel_Opened");
    panelObject().SetActive(true);
}

void PanelBehaviour::Deactivate() {
    EventHandler::AnalyticsEvent.Send(Name() + "_Panel_Closed");
    panelObject().SetActive(false);
}

} // namespace magpie
