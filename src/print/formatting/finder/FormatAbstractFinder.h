#pragma once

#include "print/util/XMLConfigComponent.h"

class FormatEngineState;
class XDConfig;
class XDFormatable;
class XDVorlage;

/// Tells the engine which format template prints an element. One finder serves one engine.
class FormatAbstractFinder : public XMLConfigComponent {
public:
    /// Called once, after the component's parameters are set. The page description outlives the finder.
    virtual void init(const XDConfig* root) = 0;

    /// The template for an id, or for an element's "vorlageRef", at this moment of the run; null when there is none.
    /// It lives as long as the finder.
    virtual const XDVorlage* getFormat(FormatEngineState* state, std::string_view id) = 0;
    virtual const XDVorlage* getFormat(FormatEngineState* state, const XDFormatable* element) = 0;
};
