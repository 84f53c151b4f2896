/*
 * Collects the attendants for iterators and determines which format applies to a renderable: its
 * own, found through its XML configuration object, or on request the one on top of the engine
 * state.
 */
#include "print/formatting/FormatAbstractTemplateRenderer.h"

#include "print/description/xml/XDBase.h"
#include "print/description/xml/XDFormatable.h"
#include "print/formatting/FormatEngineState.h"
#include "print/formatting/attendant/IteratorAttendant.h"
#include "print/formatting/finder/FormatAbstractFinder.h"
#include "print/formatting/templates/FormatAbstractRenderable.h"
#include "print/util/PrintException.h"

FormatAbstractTemplateRenderer::FormatAbstractTemplateRenderer() = default;
FormatAbstractTemplateRenderer::~FormatAbstractTemplateRenderer() = default;

void FormatAbstractTemplateRenderer::addIteratorAttendant(const BaseIntrusivePtr<IteratorAttendant>& attendant) {
    // Null attendants are dropped here, so this method never adds one to the list.
    if (attendant) {
        attendants_.push_back(attendant);
    }
}

const XDVorlage* FormatAbstractTemplateRenderer::getFormatInfo(const FormatAbstractRenderable* renderable,
                                                               FormatEngineState* state, FormatAbstractFinder* finder,
                                                               bool inherit) {
    if (!renderable->hasFormatId()) {
        // `finder` isn't used on this path, and `state` only when inheriting. Without `inherit`,
        // null tells the caller that there is no format.
        return inherit ? state->topFormatInfo() : nullptr;
    }
    const XDBase* element = renderable->getXMLConfigObject();
    const auto* formatable = dynamic_cast<const XDFormatable*>(element);
    // The cast also yields null for a missing configuration object, so that case ends in the same
    // exception and `element` can be dereferenced below.
    if (!formatable) {
        PRINT_THROW(IllegalStateException,
                    "Got format for template but no instance of XDFormatable found. Format id:%s",
                    renderable->getFormatId());
    }
    PRINT_DEBUG("Evaluating format with id=\"%s\" for template with id=%s", renderable->getFormatId(),
                element->getId());
    // The finder's result is passed on unchecked.
    return finder->getFormat(state, formatable);
}
