#pragma once

#include "print/formatting/attendant/IteratorAttendant.h"
#include "print/util/ObjectFactory.h"

namespace vemo::print::businesslogic {

/// Gives page descriptions a stable vocabulary: copies what the preparations and the other attendants have put into
/// the local scope to public names, and publishes each element's format id as "vorlageID".
///
/// It must be named after the attendants whose variables it copies.
class PublicPropertyPublisherAttendant : public IteratorAttendant {
public:
    static BaseIntrusivePtr<PublicPropertyPublisherAttendant> allocate(ObjectFactory* factory) {
        return factory->create<PublicPropertyPublisherAttendant>("PublicPropertyPublisherAttendant");
    }

    void beginIteration(FormatState* state, FormatTemplateInstanceGroupAbstract* instance) override;
    void beginBlock(FormatState* state, FormatTemplateInstanceGroupAbstract* instance) override;
    void beginField(FormatState* state, FormatTemplateInstanceField* instance, DataField* field) override;
    void beginStaticField(FormatState* state, FormatTemplateInstanceAbstract* instance) override;
    void beginIndexedStaticField(FormatState* state, FormatTemplateInstanceAbstract* instance) override;
    void beginPrintout(FormatState* state, FormatTemplateInstanceGroupAbstract* instance, std::uint32_t) override;
    void beginSubArea(FormatState* state, FormatTemplateInstanceGroupAbstract* instance, std::uint32_t) override;
    void beginMultiBlock(FormatState* state, FormatTemplateInstanceGroupAbstract* instance, std::int32_t) override;
    void beginIndexedBlock(FormatState* state, FormatTemplateInstanceGroupAbstract* instance,
                           const index_key_t&) override;
    void beginTrigger(FormatState* state, FormatTemplateInstanceGroupAbstract* instance) override;
};

using AllocatorPublicPropertyPublisherAttendant = Allocator<PublicPropertyPublisherAttendant>;

}  // namespace vemo::print::businesslogic
