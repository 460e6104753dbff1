// The document-type answers of `FunkcjeMagazynu` for a transaction type: split payment, the
// one-stop-shop schemes and whether a document keeps its values in a foreign currency.
// The type codes belong to the transaction-type field of the user-interface core, which
// this library may not link: they are asked by name (`PoleTypuTransakcji():<code name>()`),
// and while that class is absent no type matches. Document numbers and values are not
// built here.
#pragma once

namespace basekit {

class FunkcjeMagazynu {
public:
    static bool MechanizmPodzielonejPlatnosci(int typTransakcji);
    // Intra-community distance sale of goods or of services (the OSS scheme).
    static bool OSS(int typTransakcji);
    // Distance sale of imported goods (the IOSS scheme).
    static bool IOSS(int typTransakcji);
    // OSS and IOSS documents are taxed at the buyer country's rates and kept in its currency.
    static bool wartosciDokumentuZapisaneWWalucieObcej(int typTransakcji);
};

} // namespace basekit
