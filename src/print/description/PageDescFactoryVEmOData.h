#pragma once

#include "print/description/PageDescFactory.h"

namespace vemo::data {
class VEmOSteuerFallBase;
}

/// Takes the page description from the host's data service for the tax case's sub-case kind and period.
/// It has no overlay.
class PageDescFactoryVEmOData : public PageDescFactory {
public:
    /// The tax case must outlive the factory.
    explicit PageDescFactoryVEmOData(const vemo::data::VEmOSteuerFallBase* steuerfall) : steuerfall_(steuerfall) {}

    bool loadPageDesc(VEmOString& text) override;
    bool loadCustomConfiguration(VEmOString& text) override;

protected:
    const vemo::data::VEmOSteuerFallBase& getSteuerfall() const { return *steuerfall_; }

private:
    const vemo::data::VEmOSteuerFallBase* steuerfall_;
};
