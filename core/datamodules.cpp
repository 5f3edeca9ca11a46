/*
 * Builds the data modules as global objects, DM first, and deletes them in exactly the reverse
 * order, so a module goes before those created ahead of it.
 */
#include "core/datamodules.h"
#include "core/udm.h"
#include "core/udmbusca.h"
#include "core/udmrecibo.h"
#include "core/udmfinanceiro.h"
#include "core/udmadministrativo.h"
#include "core/udmrelatorio.h"
#include "core/udmlocacao.h"
#include "core/udmmotoqueiro.h"

namespace DataModules {

void createAll() {
    try {
        DM = new TDM();
        DMBUSCA = new TDMBUSCA();
        DMRECIBO = new TDMRECIBO();
        DmFinanceiro = new TDmFinanceiro();
        DmAdministrativo = new TDmAdministrativo();
        DmRelatorio = new TDmRelatorio();
        dmLocacao = new TdmLocacao();
        DMMotoqueiro = new TDMMotoqueiro();
    } catch (...) {
        // If DMRECIBO fails, only DMBUSCA and DM are deleted. The other globals must still be
        // null, since deleting null does nothing.
        destroyAll();
        throw;
    }
}

// Nulling the pointer makes a second destroyAll harmless.
template <class T> static void release(T*& p) { delete p; p = nullptr; }

void destroyAll() {
    release(DMMotoqueiro);
    release(dmLocacao);
    release(DmRelatorio);
    release(DmAdministrativo);
    release(DmFinanceiro);
    release(DMRECIBO);
    release(DMBUSCA);
    release(DM);
}

}
