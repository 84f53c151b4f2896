#pragma once

#include <memory>
#include <set>
#include <unordered_map>

#include "print/formatting/finder/FormatAbstractFinder.h"
#include "print/formatting/finder/FormatAssignmentEvaluation.h"
#include "print/util/ObjectFactory.h"

class XDFormatVorlagen;

/// Finds the templates of the section <formatvorlagen> by id; of two with one id the later counts.
///
/// It can extend the templates by the children of an appendix template, once for each requested id. The page
/// description is cached and must not change, so the finder then hands out copies of its own.
class FormatFinder final : public FormatAbstractFinder {
public:
    /// Parameter: the id of the appendix.
    static constexpr std::string_view XML_ATTRIBUTE_APPEND_FORMAT = "anzuhaengendeFormatVorlage";
    /// Parameter: whether templates without children get the appendix too.
    static constexpr std::string_view XML_ATTRIBUTE_APPEND_EMPTY_FORMATS = "anhangBeiLeererVorlage";

    static BaseIntrusivePtr<FormatFinder> allocate(ObjectFactory* factory) {
        return factory->create<FormatFinder>("FormatFinder");
    }

    FormatFinder();
    ~FormatFinder() override;

    void init(const XDConfig* root) override;
    const XDVorlage* getFormat(FormatEngineState* state, std::string_view id) override;
    const XDVorlage* getFormat(FormatEngineState* state, const XDFormatable* element) override;

private:
    void prepareInternalStructures(const XDFormatVorlagen& section);
    void evaluateParameters();
    const XDVorlage* findFormat(FormatEngineState* state, std::string_view id) const;
    XDVorlage& ownCopyOf(const XDVorlage& format);
    bool appendFormat(FormatEngineState* state, XDVorlage& target);

    /// Null for an id whose element is unusable.
    vemo::common::VemoHashmap<VEmOString, BaseIntrusivePtr<FormatAssignmentEvaluation>> formats_;

    VEmOString appendixId_;
    bool appendToEmptyFormats_ = false;
    std::set<VEmOString, std::less<>> appendedIds_;
    std::unordered_map<const XDVorlage*, std::unique_ptr<XDVorlage>> copies_;
};

using AllocatorFormatFinder = Allocator<FormatFinder>;
