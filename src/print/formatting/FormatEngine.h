#pragma once

#include <map>
#include <vector>

#include "print/formatting/FormatEngineState.h"
#include "print/output/OutputChannel.h"

class AbstractDataItemSetFactory;
class FormatAbstractFinder;
class FormatAbstractIterator;
class FormatAbstractTemplateRenderer;
class FormatStateService;
class FormatTemplateTreeFactory;
class XDParser;

/// Turns one tax case into one document. It knows nothing of layouts, data formats or media: it drives the components
/// that the FormatEngineFactory gives it through four phases.
///
/// A phase reports through the state's state_t. A run that is STOPPED or FAILED stays so, and later phases do nothing.
/// They throw IllegalStateException for a run that has not begun or is already finalized.
/// The state refers to the page description and the templates, so the engine has to outlive its use.
class FormatEngine final : public BaseObject {
public:
    using OutputChannel = vemo::print::output::OutputChannel;
    using OutputWriter = vemo::print::output::OutputWriter;
    using InitialParameters = std::map<VEmOString, VEmOString>;

    FormatEngine();
    ~FormatEngine() override;

    void setParser(const BaseIntrusivePtr<XDParser>& parser);
    /// Null is refused.
    void setInputIterator(const BaseIntrusivePtr<FormatAbstractIterator>& iterator);
    void setFormatFinder(const BaseIntrusivePtr<FormatAbstractFinder>& finder);
    void setTemplateRenderer(const BaseIntrusivePtr<FormatAbstractTemplateRenderer>& renderer);
    void setTemplateTreeFactory(const BaseIntrusivePtr<FormatTemplateTreeFactory>& factory);
    void setOutputChannel(const BaseIntrusivePtr<OutputChannel>& channel);
    void setDataItemSetFactory(const BaseIntrusivePtr<AbstractDataItemSetFactory>& factory);
    /// The service must not be null.
    void addFormatStateService(const BaseIntrusivePtr<FormatStateService>& service);

    /// False when the engine has no such component.
    bool getInputIterator(BaseIntrusivePtr<FormatAbstractIterator>& iterator) const;
    bool getOutputChannel(BaseIntrusivePtr<OutputChannel>& channel) const;
    bool getDataItemSetFactory(BaseIntrusivePtr<AbstractDataItemSetFactory>& factory) const;

    /// Starts a run whose root context holds the initial parameters, prepares the channel and builds the template
    /// tree. The result is never null; it is PREPARED on success.
    BaseIntrusivePtr<FormatEngineState> beginOutput(std::string_view name, const BaseIntrusivePtr<OutputWriter>& writer,
                                                    const InitialParameters& initialParameters,
                                                    vemo::common::VemoTypedMap& channelParameters);

    /// Runs the fixations and sends their output to the channel: STATIC_RENDERED.
    void renderStaticContent(FormatEngineState* state);

    /// Files the data items into the template tree, renders it and sends the output to the channel: DYNAMIC_RENDERED.
    /// An exception while rendering makes the run FAILED. Without a root template the state stays as it is.
    void renderDynamicContent(FormatEngineState* state, const BaseIntrusivePtr<AbstractDataItemSet>& dataItemSet);

    /// Lets the channel complete the document: FINALIZED.
    void finalizeOutput(FormatEngineState* state);

private:
    FormatEngineState::state_t prepareRun(FormatEngineState& state, const BaseIntrusivePtr<OutputWriter>& writer,
                                          const InitialParameters& initialParameters,
                                          vemo::common::VemoTypedMap& channelParameters);
    void prepareDynamicContent(const FormatEngineState& state);
    /// Null when the engine has all the components that make the output.
    const char* describeMissingComponent() const;
    void installServices(FormatEngineState& state) const;
    void installAttendants(const XDConfig& root);
    void renderTemplateTree(FormatEngineState& state);

    BaseIntrusivePtr<XDParser> parser_;
    BaseIntrusivePtr<FormatAbstractIterator> inputIterator_;
    BaseIntrusivePtr<FormatAbstractFinder> finder_;
    BaseIntrusivePtr<FormatAbstractTemplateRenderer> renderer_;
    BaseIntrusivePtr<FormatTemplateTreeFactory> templateTreeFactory_;
    BaseIntrusivePtr<OutputChannel> outputChannel_;
    BaseIntrusivePtr<AbstractDataItemSetFactory> dataItemSetFactory_;
    std::vector<BaseIntrusivePtr<FormatStateService>> services_;
};
