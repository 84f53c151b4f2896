#pragma once

#include "print/output/assembled/ComponentTypeCode.h"
#include "print/output/assembled/FragmentId.h"
#include "print/util/XMLConfigComponent.h"

namespace vemo::print::output::assembled {

/// The configured component that says which fragment stands for a format id, and which one starts the document.
class FragmentFormatIdToFragmentId : public XMLConfigComponent {
public:
    FragmentFormatIdToFragmentId() { setTypeCode(TYPE_CODE_FORMAT_ID_MAPPER); }

    /// False, with `id` unchanged, when there is no such fragment.
    virtual bool formatIdToFragmentId(std::string_view formatId, BaseIntrusivePtr<const FragmentId>& id) const = 0;
    virtual bool getRootFragmentId(std::string_view formatId, BaseIntrusivePtr<const FragmentId>& id) const = 0;
};

}  // namespace vemo::print::output::assembled
