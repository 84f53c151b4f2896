#include "print/formatting/FormatEngineState.h"

#include "print/data/AbstractDataItemSet.h"
#include "print/data/DataField.h"
#include "print/formatting/FormatState.h"
#include "print/util/Log.h"

namespace {

template <class T>
T top(const std::vector<T>& stack) {
    return stack.empty() ? T() : stack.back();
}

template <class T>
void pop(std::vector<T>& stack) {
    if (!stack.empty()) {
        stack.pop_back();
    }
}

template <class T>
void popDownTo(std::size_t depth, std::vector<T>& stack) {
    while (stack.size() > depth) {
        stack.pop_back();
    }
}

}  // namespace

FormatEngineState::StackGuard::StackGuard(FormatEngineState& state)
    : state_(state),
      contexts_(state.contexts_.size()),
      outputNodes_(state.outputNodes_.size()),
      dataFields_(state.dataFields_.size()),
      formatInfos_(state.formatInfos_.size()),
      formatInfoFlags_(state.formatInfoFlags_.size()) {}

FormatEngineState::StackGuard::~StackGuard() {
    popDownTo(contexts_, state_.contexts_);
    popDownTo(outputNodes_, state_.outputNodes_);
    popDownTo(dataFields_, state_.dataFields_);
    popDownTo(formatInfos_, state_.formatInfos_);
    popDownTo(formatInfoFlags_, state_.formatInfoFlags_);
}

FormatEngineState::FormatEngineState(std::string_view name)
    : name_(name), formatState_(std::make_unique<FormatState>(this)) {}

FormatEngineState::~FormatEngineState() = default;

bool FormatEngineState::getDataItemSet(BaseIntrusivePtr<AbstractDataItemSet>& dataItemSet) const {
    dataItemSet = dataItemSet_;
    return !dataItemSet.isNull();
}

void FormatEngineState::setDataItemSet(const BaseIntrusivePtr<AbstractDataItemSet>& dataItemSet) {
    dataItemSet_ = dataItemSet;
}

BaseIntrusivePtr<FormatContext> FormatEngineState::newAndPushContext(std::string_view name, bool merge) {
    PRINT_TRACE("FormatEngineState::newAndPushContext");
    const auto parent = topContext();
    auto context = makeIntrusive<FormatContext>(name, ++contextCounter_, parent.get());
    if (merge) {
        PRINT_DEBUG("Merging entries...");
        context->addModifyEntries(parent.get());
    }
    pushContext(context);
    return context;
}

void FormatEngineState::pushContext(BaseIntrusivePtr<FormatContext> context) {
    contexts_.push_back(std::move(context));
}

BaseIntrusivePtr<FormatContext> FormatEngineState::topContext() const {
    return top(contexts_);
}

void FormatEngineState::popContext() {
    pop(contexts_);
}

BaseIntrusivePtr<FormatContext> FormatEngineState::getRootContext() const {
    return contexts_.empty() ? nullptr : contexts_.front();
}

void FormatEngineState::pushOutputNode(BaseIntrusivePtr<OutputNode> node) {
    outputNodes_.push_back(std::move(node));
}

BaseIntrusivePtr<OutputNode> FormatEngineState::topOutputNode() const {
    return top(outputNodes_);
}

void FormatEngineState::popOutputNode() {
    pop(outputNodes_);
}

void FormatEngineState::pushDataField(const BaseIntrusivePtr<DataField>& field) {
    dataFields_.push_back(field);
}

BaseIntrusivePtr<DataField> FormatEngineState::topDataField() const {
    return top(dataFields_);
}

void FormatEngineState::popDataField() {
    pop(dataFields_);
}

void FormatEngineState::pushFormatInfo(const XDVorlage* formatInfo) {
    formatInfos_.push_back(formatInfo);
}

const XDVorlage* FormatEngineState::topFormatInfo() const {
    return top(formatInfos_);
}

void FormatEngineState::popFormatInfoStack() {
    pop(formatInfos_);
}

void FormatEngineState::pushFormatInfoFlag(bool flag) {
    formatInfoFlags_.push_back(flag);
}

bool FormatEngineState::popFormatInfoFlag() {
    const bool flag = top(formatInfoFlags_);
    pop(formatInfoFlags_);
    return flag;
}

void FormatEngineState::setComponentObject(std::string_view name, BaseIntrusivePtr<BaseObject> object) {
    componentObjects_[VEmOString(name)] = std::move(object);
}
