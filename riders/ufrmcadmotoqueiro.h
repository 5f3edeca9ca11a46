#pragma once
// TfrmCadMotoqueiro: the rider register. A manager types or loads a rider's personal, address,
// document, vehicle and money data and stores them through proc_cad_motoqueiro; the current and the
// former rider numbers stand beside the fields for reference.
#include "core/tform.h"
#include "ui_ufrmcadmotoqueiro.h"

#include <QDate>
#include <QVariant>
#include <vector>

class QComboBox;
class TSQLQuery;
class TSQLStoredProc;

class TfrmCadMotoqueiro : public TForm, public Ui::TfrmCadMotoqueiro {
    Q_OBJECT
public:
    explicit TfrmCadMotoqueiro(QWidget* parent = nullptr);
    ~TfrmCadMotoqueiro() override;

    TSQLQuery* qryConsultaMotoqueiro;
    TSQLStoredProc* proc_CadMotoqueiro;

    // The handlers.
    void edtCPFExit();
    void edtCnhExit();
    void btnConsultaClick();
    void btnCadastraClick();

    // The exit of one of the twelve combo boxes that take their id from a lookup list.
    void comboExit(QComboBox* combo);

protected:
    void FormCreate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Lookup;
    const Lookup* lookupOf(const QComboBox* combo) const;
    void GravaMotoqueiro();
    bool ConfirmaOutroMotoqueiro(int matricula);
    void LimpaTela();
    void MostraMotoqueiro(int matricula);

    std::vector<Lookup> m_lookups;
    // The rider the form shows: the number loaded or stored last (0: none yet). Storing under
    // another rider's number asks first.
    int m_matriculaNaTela = 0;
};

extern TfrmCadMotoqueiro* frmCadMotoqueiro;
