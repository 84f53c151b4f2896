#pragma once

#include "print/druck/DruckDokument.h"

/// The documents of one output, in order.
class DruckFile {
public:
    /// An empty handler is kept and not printed.
    void add(ZeigerHandler<DruckDokument> dokument) { dokumente_.push_back(std::move(dokument)); }
    /// Without `takeOwnership` the caller keeps the document alive for as long as the file.
    void add(DruckDokument* dokument, bool takeOwnership) {
        add(ZeigerHandler<DruckDokument>(dokument, takeOwnership));
    }

    const ZeigerListe<DruckDokument>& getDokumente() const { return dokumente_; }
    std::int32_t getDokumentAnzahl() const { return static_cast<std::int32_t>(dokumente_.size()); }

    /// Null when there is no such index.
    DruckDokument* getDruckDokument(std::int32_t index) const { return getDruckDokumentIZ(index).get(); }
    ZeigerHandler<DruckDokument> getDruckDokumentIZ(std::int32_t index) const { return zeigerAt(dokumente_, index); }

private:
    ZeigerListe<DruckDokument> dokumente_;
};
