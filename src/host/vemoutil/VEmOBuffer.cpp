#include "host/vemoutil/VEmOBuffer.h"

#include "host/vemoutil/VemoException.h"

void VEmOBuffer::assign(const unsigned char* data, std::uint32_t size) {
    reset();
    const bool taken = write(data, 0, size) == size;
    flush();
    if (!taken || getStatus() == STATUS_FAILED) {
        throw vemo::exception::VemoException("Der Puffer konnte die Daten nicht aufnehmen");
    }
}

int VEmOBuffer::read() {
    unsigned char byte = 0;
    return read(&byte, 0, 1) == 1 ? byte : -1;
}
