/*
 * Builds and tears down what the print library keeps between requests: the global objectFactory,
 * the output channels and the registrations made through the VEmO data and business logic init
 * functions. init_redaverar creates the factory first, because the registrations after it need
 * one, and hands out a PrintAPI last. finalize_redaverar closes the channels before it deletes the
 * factory. The two version functions depend on none of this state.
 */
#include "print/PrintInit.h"

#include <utility>

#include "host/platform/FreeMemory.h"
#include "print/PrintAPI.h"
#include "print/businesslogic/BusinessLogicInit.h"
#include "print/data/vemodata/VEmODataInit.h"
#include "print/formatting/FormatEngineFactory.h"
#include "print/formatting/attendant/IteratorAttendantDebug.h"
#include "print/formatting/finder/FormatFinder.h"
#include "print/formatting/finder/expressions/Bedingung_arithmetisch.h"
#include "print/formatting/finder/expressions/Bedingung_einmaligWahr.h"
#include "print/formatting/finder/expressions/Bedingung_istGesetzt.h"
#include "print/formatting/finder/expressions/Bedingung_istWahr.h"
#include "print/formatting/finder/expressions/Bedingung_variablenWert.h"
#include "print/formatting/templates/indexed/FormatTemplateRendererIndexed.h"
#include "print/formatting/templates/indexed/FormatTemplateTreeIndexed.h"
#include "print/formatting/templates/strategy/DataSelectStrategies.h"
#include "print/formatting/templates/strategy/UpdateStrategies.h"
#include "print/output/assembled/OutputChannelAssembled.h"
#include "print/output/dump/OutputChannelDump.h"
#include "print/output/pdf/OutputChannelPDFInit.h"
#include "print/output/pdf/OutputChannelPDFUtils.h"
#include "print/util/Log.h"

using vemo::print::output::assembled::OutputChannelAssembled;

namespace {

// Needs objectFactory to be set already. A condition, template or strategy class that page
// descriptions are to name must have its allocator here; the data and business logic classes
// receive the factory in their own init functions.
void registerObjectAllocators() {
    using namespace vemo::print::formatting::attendant;
    using namespace vemo::print::formatting::finder::expressions;
    using namespace vemo::print::formatting::templates::indexed;

    PRINT_TRACE("registerObjectAllocators");
    PRINT_REGISTER(objectFactory, AllocatorBedingung_istWahr);
    PRINT_REGISTER(objectFactory, AllocatorBedingung_istGesetzt);
    PRINT_REGISTER(objectFactory, AllocatorBedingung_arithmetisch);
    PRINT_REGISTER(objectFactory, AllocatorBedingung_variablenWert);
    PRINT_REGISTER(objectFactory, AllocatorBedingung_einmaligWahr);
    PRINT_REGISTER(objectFactory, AllocatorFormatFinder);
    PRINT_REGISTER(objectFactory, AllocatorFormatTemplateTreeIndexed);
    PRINT_REGISTER(objectFactory, AllocatorFormatTemplateRendererIndexed);
    PRINT_REGISTER(objectFactory, AllocatorFormatTemplateUpdateStrategyIndexed);
    PRINT_REGISTER(objectFactory, AllocatorFormatTemplateUpdateStrategyField);
    PRINT_REGISTER(objectFactory, AllocatorFormatTemplateUpdateStrategySet);
    PRINT_REGISTER(objectFactory, AllocatorFormatTemplateSelectStrategyField);
    PRINT_REGISTER(objectFactory, AllocatorFormatTemplateSelectStrategyIndexed);
    PRINT_REGISTER(objectFactory, AllocatorFormatTemplateSelectStrategySet);
    PRINT_REGISTER(objectFactory, AllocatorIteratorAttendantDebug);
}

// The global is null before the destructor starts, so nothing can reach a half-destroyed factory
// through it. A repeated call deletes null, which does nothing.
void deleteObjectFactory() {
    delete std::exchange(objectFactory, nullptr);
}

}  // namespace

IPrintAPI* init_redaverar() {
    PRINT_TRACE("init_redaverar");
    // Drops the factory of an earlier start, or of one that ended in an exception, so that
    // registration begins with an empty one and the old one does not leak.
    deleteObjectFactory();
    objectFactory = new ObjectFactory;

    PRINT_INFO("Initialisierung der ObjectFactory...");
    registerObjectAllocators();

    PRINT_INFO("Initialisierung der VEmO-Schnittstellen... ");
    redaverar_vemodata_init(objectFactory);

    PRINT_INFO("Initialisierung der Businesslogik...");
    redaverar_businesslogic_init(objectFactory);

    PRINT_INFO("Initialisierung des PDF-Ausgabekanals...");
    // The utils come up before the PDF channel, and finalize_redaverar takes them down after it.
    // Keep the two orders mirrored.
    redaverar_init_output_channel_pdf_utils();
    vemo::print::output::pdf::output_channel_pdf_init();
    output_channel_dump_init();
    OutputChannelAssembled::init();

    PRINT_INFO("Initialisierung der Print API...");
    // The unique_ptr owns the object until release, so an exception from the log call in between
    // would not leak it.
    auto api = std::make_unique<PrintAPI>(makeIntrusive<PrintAPI::FormatEngineFactory>());
    PRINT_INFO("Initialisierung beendet!");
    return api.release();
}

void finalize_redaverar() {
    PRINT_TRACE("finalize_redaverar");
    PRINT_INFO("Finalisiere REdAVerar");

    PRINT_INFO("Finalisierung des PDF-Ausgabekanals");
    vemo::print::output::pdf::output_channel_pdf_finalize();
    redaverar_finalize_output_channel_pdf_utils();

    PRINT_INFO("Finalisierung des XML-Ausgabekanals");
    output_channel_dump_finalize();
    OutputChannelAssembled::finalize();

    PRINT_INFO("Abbau der ObjectFactory");
    deleteObjectFactory();
    // Comes after the factory is gone, so that memory freed by its destruction can be given back
    // as well.
    vemo::print::util::poolReleaseSpareSlabs();
    vemo::platform::returnFreeMemory();
    PRINT_INFO("Finalisierung von REdAVerar beendet");
}

// The text has 15 characters and fills the 16 bytes of VemoVersionText with its terminator. One
// more digit would not compile without a larger array, which changes the struct the host receives
// by value.
VemoVersionText getVemoSharedLibProductversion() {
    return {"13, 5, 4, 44615"};
}

// Also exactly 15 characters plus the terminator.
VemoVersionText getVemoSharedLibFileversion() {
    return {"2011, 06, 14, 0"};
}
