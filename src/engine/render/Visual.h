#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"

#include <vector>

namespace magpie {

/// Base of the components that show something in the world. Disabling one hides it.
class Visual : public Component {
public:
    /// One for each part of the mesh; the last serves all further parts. With none, a plain default is used.
    std::vector<MaterialPtr> materials;

    /// The material in that slot, perhaps shared with others; empty when there is none.
    MaterialPtr SharedMaterial(int slot = 0) const;
    void SetMaterial(MaterialPtr material, int slot = 0);
    /// The material in that slot, first replaced by a copy unless it is this component's own already.
    const MaterialPtr& OwnMaterial(int slot = 0);

    /// What that slot is drawn with; never empty.
    MaterialPtr ShownMaterial(int slot = 0) const;

    /// The enabled ones of this run, in the order in which they were enabled.
    static std::vector<Visual*> All();
    /// Differs from its last reading whenever `All` may have changed since.
    static std::uint64_t AllStamp();

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// What is used when `materials` is empty.
    virtual MaterialPtr DefaultMaterial() const;

private:
    std::vector<std::weak_ptr<Material>> copies_;
    std::uint64_t ticket_ = 0;
};

} // namespace magpie
