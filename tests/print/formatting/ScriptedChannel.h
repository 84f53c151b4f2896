#pragma once

#include <string>
#include <vector>

#include "print/description/xml/XDVorlage.h"
#include "print/formatting/OutputNode.h"
#include "print/output/OutputChannel.h"
#include "print/util/ObjectFactory.h"

/// A channel that records its calls and answers as told. Its document lists the template of every fixation with the
/// ids of the template's children: "kopf(a b )".
class ScriptedChannel : public vemo::print::output::OutputChannel {
public:
    run_mode_t prepareOutput(std::string_view /*name*/,
                             const BaseIntrusivePtr<vemo::print::output::OutputWriter>& writer,
                             vemo::common::VemoTypedMap& /*parameters*/) override {
        writer_ = writer;
        return record("prepare");
    }

    run_mode_t addStaticOutput(OutputNode* node) override {
        for (const auto& fixation : node->getChildren()) {
            document_ += fixation->getFormatInfo()->getId() + "(";
            for (const auto& element : fixation->getFormatInfo()->getChildren()) {
                document_ += element->getId() + " ";
            }
            document_ += ")";
        }
        return record("static");
    }

    run_mode_t addDynamicOutput(OutputNode* /*node*/) override { return record("dynamic"); }

    run_mode_t finalizeOutput() override {
        if (writer_) {
            writer_->assign(reinterpret_cast<const unsigned char*>(document_.data()), document_.size());
        }
        return record("finalize");
    }

    std::vector<std::string> calls;
    /// The call that asks to stop.
    std::string stopAt;

private:
    run_mode_t record(const char* call) {
        return calls.emplace_back(call) == stopAt ? RUN_MODE_STOP : RUN_MODE_CONTINUE;
    }

    BaseIntrusivePtr<vemo::print::output::OutputWriter> writer_;
    std::string document_;
};

using AllocatorScriptedChannel = Allocator<ScriptedChannel>;
