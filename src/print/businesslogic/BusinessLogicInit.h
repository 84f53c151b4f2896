#pragma once

class ObjectFactory;

/// Registers the conditions, preparations, attendants and tax-office boxes that page descriptions can name.
void redaverar_businesslogic_init(ObjectFactory* factory);
