#include "print/businesslogic/BusinessLogicInit.h"

#include "print/businesslogic/PropertyPublisherAttendant.h"
#include "print/businesslogic/PublicPropertyPublisherAttendant.h"
#include "print/businesslogic/anlage34a/fixations/Anlage34aVorbereitung.h"
#include "print/businesslogic/anmst/fixations/AnmStVorbereitung.h"
#include "print/businesslogic/bilanz/fixations/BilanzVorbereitung.h"
#include "print/businesslogic/est/fixations/EStVorbereitung.h"
#include "print/businesslogic/euer/fixations/EUERVorbereitung.h"
#include "print/businesslogic/fein/fixations/FeinVorbereitung.h"
#include "print/businesslogic/gewst/fixations/GewStVorbereitung.h"
#include "print/businesslogic/gewstzer/fixations/GewStZerVorbereitung.h"
#include "print/businesslogic/kst/fixations/KStVorbereitung.h"
#include "print/businesslogic/ust/fixations/UStVorbereitung.h"
#include "print/util/Log.h"
#include "print/util/ObjectFactory.h"

using namespace vemo::print::businesslogic;
using namespace vemo::print::businesslogic::anlage34a::fixations;
using namespace vemo::print::businesslogic::anmst::fixations;
using namespace vemo::print::businesslogic::bilanz::fixations;
using namespace vemo::print::businesslogic::euer::fixations;

void redaverar_businesslogic_init(ObjectFactory* factory) {
    PRINT_TRACE("redaverar_businesslogic_init");

    // Conditions

    // Preparations
    PRINT_REGISTER(factory, AllocatorEStVorbereitung);
    PRINT_REGISTER(factory, AllocatorUStVorbereitung);
    PRINT_REGISTER(factory, AllocatorGewStVorbereitung);
    PRINT_REGISTER(factory, AllocatorGewStZerVorbereitung);
    PRINT_REGISTER(factory, AllocatorKStVorbereitung);
    PRINT_REGISTER(factory, AllocatorAnmStVorbereitung);
    PRINT_REGISTER(factory, AllocatorEUERVorbereitung);
    PRINT_REGISTER(factory, AllocatorFeinVorbereitung);
    PRINT_REGISTER(factory, AllocatorAnlage34aVorbereitung);
    PRINT_REGISTER(factory, AllocatorBilanzVorbereitung);

    // Attendants
    PRINT_REGISTER(factory, AllocatorPropertyPublisherAttendant);
    PRINT_REGISTER(factory, AllocatorPublicPropertyPublisherAttendant);

    // Tax-office boxes
}
