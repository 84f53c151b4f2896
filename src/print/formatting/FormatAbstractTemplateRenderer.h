#pragma once

#include <vector>

#include "print/util/BaseIntrusivePtr.h"
#include "print/util/XMLConfigComponent.h"

class FormatAbstractFinder;
class FormatEngineState;
class IteratorAttendant;
class XDVorlage;

namespace vemo::print::formatting::templates::indexed {
class FormatAbstractRenderable;
class FormatTemplateAbstract;
}  // namespace vemo::print::formatting::templates::indexed

/// Renders the filled template tree into output nodes, watched by the iterator attendants.
class FormatAbstractTemplateRenderer : public XMLConfigComponent {
public:
    using FormatAbstractRenderable = vemo::print::formatting::templates::indexed::FormatAbstractRenderable;
    using FormatTemplateAbstract = vemo::print::formatting::templates::indexed::FormatTemplateAbstract;

    FormatAbstractTemplateRenderer();
    ~FormatAbstractTemplateRenderer() override;

    /// Null is ignored.
    void addIteratorAttendant(const BaseIntrusivePtr<IteratorAttendant>& attendant);
    /// In the order in which they were added.
    const std::vector<BaseIntrusivePtr<IteratorAttendant>>& getIteratorAttendants() const { return attendants_; }

    /// Appends the nodes below the state's top output node. False when the root template has no instance.
    virtual bool renderTemplate(const BaseIntrusivePtr<FormatTemplateAbstract>& root,
                                const BaseIntrusivePtr<FormatEngineState>& state,
                                const BaseIntrusivePtr<FormatAbstractFinder>& finder) = 0;

protected:
    /// The format template that the renderable names, or null. One that names none gets, with `inherit`, that of the
    /// enclosing node.
    static const XDVorlage* getFormatInfo(const FormatAbstractRenderable* renderable, FormatEngineState* state,
                                          FormatAbstractFinder* finder, bool inherit);

private:
    std::vector<BaseIntrusivePtr<IteratorAttendant>> attendants_;
};
