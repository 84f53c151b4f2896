#pragma once

#include <cstdint>
#include <utility>

#include "print/output/OutputWriter.h"
#include "print/output/assembled/ComponentTypeCode.h"
#include "print/util/XMLConfigComponent.h"

namespace vemo::print::output::assembled::writer {

/// The configured component that puts the assembled text into its target: prepare, any number of writeText, finalize.
/// Misuse throws IllegalStateException. A write that fails is remembered and reported by finalize.
class AssembledOutputWriter : public XMLConfigComponent {
public:
    struct OperationResult {
        enum Code : std::uint32_t { NOT_SET = 0, SUCCESS = 1, FAILURE = 2 };

        OperationResult() = default;
        OperationResult(std::uint32_t code, std::uint32_t detail) : errorCode(code), detailCode(detail) {}
        OperationResult(std::uint32_t code, VEmOString text, std::uint32_t detail)
            : errorCode(code), message(std::move(text)), detailCode(detail) {}

        static OperationResult success() { return {SUCCESS, SUCCESS}; }
        /// Also logs the message.
        static OperationResult failure(VEmOString message);

        bool hasFailed() const { return errorCode != SUCCESS; }

        std::uint32_t errorCode = NOT_SET;
        VEmOString message;
        std::uint32_t detailCode = NOT_SET;
    };

    AssembledOutputWriter() { setTypeCode(TYPE_CODE_WRITER); }

    /// The sink of the current request, or null.
    void setOutputWriter(BaseIntrusivePtr<OutputWriter> writer) { outputWriter_ = std::move(writer); }

    virtual void prepare(OperationResult& result) = 0;
    virtual void writeText(std::string_view text) = 0;
    virtual void finalize(OperationResult& result) = 0;

protected:
    const BaseIntrusivePtr<OutputWriter>& getOutputWriter() const { return outputWriter_; }

private:
    BaseIntrusivePtr<OutputWriter> outputWriter_;
};

}  // namespace vemo::print::output::assembled::writer
