#pragma once

#include "framework/DevBehaviour.h"

namespace magpie {

/// A named screen or dialog.
class IPanel {
public:
    virtual const std::string& Name() const = 0;
    virtual Object& panelObject() const = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;

protected:
    ~IPanel() = default;
};

/// A panel that shows and hides its object, and reports both as analytics events.
class PanelBehaviour : public DevBehaviour, public IPanel {
public:
    std::string m_name; ///< When empty, the object's name serves.

    const std::string& Name() const override;
    Object& panelObject() const override { return Owner(); }
    void Activate() override;
    void Deactivate() override;
};

} // namespace magpie
