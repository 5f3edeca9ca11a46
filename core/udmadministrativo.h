#pragma once
// TDmAdministrativo: data module of the administration: the routes of the printed route list,
// the courtesy vouchers, and the report projects of Admin.rav (route list, employee advances).
#include "platform/dataset.h"
#include "platform/report.h"
#include <QObject>

class TDmAdministrativo : public QObject {
    Q_OBJECT
public:
    explicit TDmAdministrativo(QObject* parent = nullptr);
    ~TDmAdministrativo() override;

    TClientDataSet* cdsConsultaTrajeto;   // active: routes whose name matches :aTrajeto
#ifndef ZELVORA_EARLY_BUILD
    TClientDataSet* cdsCortezia;          // active: the courtesy voucher of :NR_SERIE
#endif

    // The route list "rpttrajeto". It names no engine of its own and so goes to a preview; the
    // earlier build holds the route list inside the program and runs it through RvSystem.
    TRvProject* rvAdministrativo;
    // The employee-advance report "rptValeFuncionario", through the output-options dialog.
    TRvProject* rvpjAdmin;
    TRvSystem* RvSystem;
    TRvDataSetConnection* RvdsconTrajeto;
    TRvDataSetConnection* rvConRelValeFuncionario;   // on DMBUSCA.cdsRelValeFuncionario

    // Numbers the rows of cdsConsultaTrajeto from 1.
    void cdsConsultaTrajetoCalcFields(TClientDataSet& DataSet);
};

#ifdef ZELVORA_EARLY_BUILD
// The route-list report project the earlier build carries inside the program (its report
// "rptConsutatrajeto"), as a resource of the program rather than a file of the relatorios folder.
inline const QString EarlyRouteListProject = QStringLiteral(":/relatorios/early/Admin.rpt");
#endif

extern TDmAdministrativo* DmAdministrativo;
