#pragma once

class ObjectFactory;

/// Registers the components that bind the engine to the host's tax case.
void redaverar_vemodata_init(ObjectFactory* factory);
