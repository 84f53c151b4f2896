#include "print/data/vemodata/VEmODataInit.h"

#include "print/data/vemodata/DataItemSetFactoryVEmOData.h"
#include "print/data/vemodata/DataSetServiceVEmODataImpl.h"
#include "print/formatting/iterator/vemodata/FormatDataItemSetVEmODataIterator.h"
#include "print/util/Log.h"

void redaverar_vemodata_init(ObjectFactory* factory) {
    PRINT_TRACE("redaverar_vemodata_init");
    PRINT_REGISTER(factory, AllocatorDataItemSetFactoryVEmOData);
    PRINT_REGISTER(factory, AllocatorFormatDataItemSetVEmODataIterator);
    PRINT_REGISTER(factory, AllocatorDataSetServiceVEmODataImpl);
}
