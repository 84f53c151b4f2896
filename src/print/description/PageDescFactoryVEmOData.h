#pragma once

#include "print/description/PageDescFactory.h"

class VEmOSteuerFallBase;

/// Takes the page description from the host's data service for the tax case's sub-case kind and period.
/// It has no overlay.
class PageDescFactoryVEmOData : public PageDescFactory {
public:
    /// The tax case must outlive the factory.
    explicit PageDescFactoryVEmOData(const VEmOSteuerFallBase* steuerfall) : steuerfall_(steuerfall) {}

    bool loadPageDesc(VEmOString& text) override;
    bool loadCustomConfiguration(VEmOString& text) override;

protected:
    const VEmOSteuerFallBase& getSteuerfall() const { return *steuerfall_; }

private:
    const VEmOSteuerFallBase* steuerfall_;
};
