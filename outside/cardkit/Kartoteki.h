// The card files and their fields in one include: contractors, chart of accounts,
// payment forms, special contractors, and the entry form's card-file fields.
#pragma once

#include "cardkit/FormyPlatnosci.h"
#include "cardkit/KartotekaKlientow.h"
#include "cardkit/KartotekaKontrahentowSpecjalnych.h"
#include "cardkit/PlanKont.h"
#include "cardkit/PoleFormyZaplaty.h"
#include "cardkit/PoleKlienta.h"
#include "cardkit/PoleKontaKsiegowego.h"
#include "cardkit/PoleTekstuZHistoria.h"
#include "cardkit/PoleWaluty.h"
