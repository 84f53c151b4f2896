// Start-up and shut-down of the PDF channel.
#pragma once

namespace vemo::print::output::pdf {

/// Registers the channel and its page-description elements with the global factory.
void output_channel_pdf_init();
/// The registrations stay until the factory goes.
void output_channel_pdf_finalize();

}  // namespace vemo::print::output::pdf
