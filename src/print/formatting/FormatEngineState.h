#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "print/data/AbstractDataItem.h"
#include "print/formatting/FormatContext.h"
#include "print/formatting/OutputNode.h"
#include "print/util/VemoHashmap.h"

class AbstractDataItemSet;
class DataField;
class FormatState;
class XDConfig;
class XDVorlage;

/// All that changes during one run of the FormatEngine.
///
/// The top of an empty stack is null, and popping it does nothing.
class FormatEngineState final : public BaseObject {
public:
    enum state_t : std::int32_t {
        CREATED = 1,
        PREPARED = 2,
        STATIC_RENDERED = 3,
        DYNAMIC_RENDERED = 4,
        FINALIZED = 5,
        STOPPED = 6,  // at the request of the output channel
        FAILED = 7,
    };

    /// Takes all stacks back to their present depth when it goes out of scope.
    class StackGuard {
    public:
        explicit StackGuard(FormatEngineState& state);
        ~StackGuard();
        StackGuard(const StackGuard&) = delete;
        StackGuard& operator=(const StackGuard&) = delete;

    private:
        FormatEngineState& state_;
        std::size_t contexts_;
        std::size_t outputNodes_;
        std::size_t dataFields_;
        std::size_t formatInfos_;
        std::size_t formatInfoFlags_;
    };

    explicit FormatEngineState(std::string_view name);
    ~FormatEngineState() override;

    const VEmOString& getName() const { return name_; }

    state_t getState() const { return state_; }
    void setState(state_t state) { state_ = state; }

    /// The root element of the page description, which the engine owns.
    const XDConfig* getConfigRoot() const { return configRoot_; }
    void setConfigRoot(const XDConfig* root) { configRoot_ = root; }

    /// Never null.
    FormatState* getFormatState() const { return formatState_.get(); }

    /// False when there is none yet.
    bool getDataItemSet(BaseIntrusivePtr<AbstractDataItemSet>& dataItemSet) const;
    void setDataItemSet(const BaseIntrusivePtr<AbstractDataItemSet>& dataItemSet);

    /// A data item that the templates file at the place of an earlier one, which alone is printed.
    struct SecondValue {
        BaseIntrusivePtr<AbstractDataItem> first;
        BaseIntrusivePtr<AbstractDataItem> second;
    };
    /// In the order in which they were found.
    const std::vector<SecondValue>& getSecondValues() const { return secondValues_; }
    void addSecondValue(SecondValue value) { secondValues_.push_back(std::move(value)); }
    /// Whether the run ends once its data is filed if there is any, before anything is rendered.
    bool refusesSecondValues() const { return refusesSecondValues_; }
    void setRefusesSecondValues(bool refuses) { refusesSecondValues_ = refuses; }

    /// The contexts made here are numbered from 1. With `merge` the new one starts with the variables of the one below.
    BaseIntrusivePtr<FormatContext> newAndPushContext(std::string_view name, bool merge);
    void pushContext(BaseIntrusivePtr<FormatContext> context);
    BaseIntrusivePtr<FormatContext> topContext() const;
    void popContext();
    BaseIntrusivePtr<FormatContext> getRootContext() const;

    /// The top is the root of the output that is being made.
    void pushOutputNode(BaseIntrusivePtr<OutputNode> node);
    BaseIntrusivePtr<OutputNode> topOutputNode() const;
    void popOutputNode();

    /// The top is the field that is being rendered.
    void pushDataField(const BaseIntrusivePtr<DataField>& field);
    BaseIntrusivePtr<DataField> topDataField() const;
    void popDataField();

    /// The top is the format template of the innermost open node that has one.
    void pushFormatInfo(const XDVorlage* formatInfo);
    const XDVorlage* topFormatInfo() const;
    void popFormatInfoStack();

    /// One flag for each open node: whether it pushed a format template. An empty stack pops false.
    void pushFormatInfoFlag(bool flag);
    bool popFormatInfoFlag();

    /// Keeps an object of a component for the rest of the run, in place of any other of that name.
    void setComponentObject(std::string_view name, BaseIntrusivePtr<BaseObject> object);

    /// An object that is no T empties `object`; an unknown name leaves it unchanged. Both answer false.
    template <class T>
    bool getComponentObject(std::string_view name, BaseIntrusivePtr<T>& object) const {
        BaseIntrusivePtr<BaseObject> found;
        if (!vemo::common::lookup(componentObjects_, name, found)) {
            return false;
        }
        object = dynamicPointerCast<T>(found);
        return !object.isNull();
    }

private:
    state_t state_ = CREATED;
    VEmOString name_;
    const XDConfig* configRoot_ = nullptr;
    std::uint32_t contextCounter_ = 0;

    std::vector<BaseIntrusivePtr<FormatContext>> contexts_;
    std::vector<BaseIntrusivePtr<OutputNode>> outputNodes_;
    std::vector<BaseIntrusivePtr<DataField>> dataFields_;
    std::vector<const XDVorlage*> formatInfos_;
    std::vector<bool> formatInfoFlags_;

    vemo::common::VemoHashmap<VEmOString, BaseIntrusivePtr<BaseObject>> componentObjects_;
    BaseIntrusivePtr<AbstractDataItemSet> dataItemSet_;
    std::vector<SecondValue> secondValues_;
    bool refusesSecondValues_ = false;
    std::unique_ptr<FormatState> formatState_;
};
