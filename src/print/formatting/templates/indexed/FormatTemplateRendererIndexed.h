#pragma once

#include "print/formatting/FormatAbstractTemplateRenderer.h"
#include "print/util/ObjectFactory.h"

namespace vemo::print::formatting::templates::indexed {

/// The template renderer: makes one output node for each instance that the select strategies pick, nested as the
/// instances are.
///
/// A node's variables are those of the enclosing node, then the template's own, then what the attendants set in their
/// begin events; "${name}" is resolved among them last. A template that names no format template inherits one.
class FormatTemplateRendererIndexed : public FormatAbstractTemplateRenderer {
public:
    /// Leaves the stacks of the state as it found them, also when it throws.
    bool renderTemplate(const BaseIntrusivePtr<FormatTemplateAbstract>& root,
                        const BaseIntrusivePtr<FormatEngineState>& state,
                        const BaseIntrusivePtr<FormatAbstractFinder>& finder) override;

private:
    class FormatTemplateRenderedIndexedEvaluation;
};

using AllocatorFormatTemplateRendererIndexed = Allocator<FormatTemplateRendererIndexed>;

}  // namespace vemo::print::formatting::templates::indexed
