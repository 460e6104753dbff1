// The control classes of the entry form, for the editor's own files.
#pragma once

#include "cardkit/PoleFormyZaplaty.h"
#include "cardkit/PoleKlienta.h"
#include "cardkit/PoleKontaKsiegowego.h"
#include "cardkit/PoleKsiegi.h"
#include "cardkit/PoleKursu.h"
#include "cardkit/PoleOznaczeniaDokumentuVAT.h"
#include "cardkit/PoleTekstuZHistoria.h"
#include "cardkit/PoleTypuDokumentuKSeF.h"
#include "cardkit/PoleWaluty.h"
#include "cardkit/PrzyciskOznaczenSpecjalnychVAT.h"
#include "corekit/GrupaZakladek.h"
#include "corekit/Napis.h"
#include "corekit/PoleDaty.h"
#include "corekit/PoleLiczby.h"
#include "corekit/PoleOpisu.h"
#include "corekit/PoleRejestru.h"
#include "corekit/PoleTekstowe.h"
#include "corekit/PoleTypuTransakcji.h"
#include "corekit/PoleZaznaczenia.h"
#include "corekit/PoleZlotowki.h"
#include "corekit/PoleZwijane.h"
#include "corekit/PrzyciskZIkona.h"
#include "ksiegi/entry/PoleKolumn.h"
#include "ksiegi/vat/PoleStawekVAT.h"
#include "ksiegi/vat/PoleUstawienVat.h"

namespace ksiegi::wpis {

// Enabling and showing a control the form may not have built (nullptr is skipped).
inline void wlacz(gui::Kontrolka* k, bool w)
{
    if (k)
        w ? k->enable() : k->disable();
}

inline void widoczny(gui::Kontrolka* k, bool w)
{
    if (k)
        w ? k->show() : k->hide();
}

} // namespace ksiegi::wpis
