#pragma once
// TfrmCadMotoqueiro: the rider register. A manager types or loads a rider's personal, address,
// document, vehicle and money data and stores them through proc_cad_motoqueiro; the current and the
// former rider numbers stand beside the fields for reference.
#include "core/tform.h"

#include <QDate>
#include <QVariant>
#include <memory>
#include <vector>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class TClientDataSet;
class TSQLQuery;
class TSQLStoredProc;

namespace Ui {
class TfrmCadMotoqueiro;
}

class TfrmCadMotoqueiro : public TForm {
    Q_OBJECT
public:
    explicit TfrmCadMotoqueiro(QWidget* parent = nullptr);
    ~TfrmCadMotoqueiro() override;

    QListWidget* lstMotoqueiro;
    QLineEdit* edtMatricula;
    QLineEdit* edtMotoqueiro;
    QLineEdit* edtNumero;
    QLineEdit* edtUF;
    QLineEdit* edtCep;
    QLineEdit* edtTelefone;
    QLineEdit* edtCelular;
    QLineEdit* edtLimiteDebito;
    QLineEdit* edtEmail;
    QLineEdit* edtColete;
    QLineEdit* edtmae;
    QLineEdit* edtValorDiaria;
    QLineEdit* edtIdentidade;
    QLineEdit* edtCPF;
    QLineEdit* edtCnh;
    QLineEdit* edtCategoriaCnh;
    QLineEdit* edtufNascimento;
    QLineEdit* edtPlaca;
    QLineEdit* edtAno;
    QLineEdit* edtVUf;
    QComboBox* cbbEndereco;
    QLineEdit* edtComplemento;
    QComboBox* cbbBairro;
    QComboBox* cbbCidade;
    QComboBox* cbbTurno;
    QComboBox* cbbEstadoCivil;
    QLineEdit* edtpai;
    QLineEdit* edtrgEmissor;
    QLineEdit* mskRgDataExpedicao;
    QComboBox* cbbLocalNascimento;
    QLineEdit* mskdataaniversario;
    QLineEdit* mskValidadeCnh;
    QComboBox* cbbVMunicipio;
    QComboBox* cbbConservacao;
    QComboBox* cbbModelo;
    QComboBox* cbbCor;
    QComboBox* cbbServicoentrega;
    QComboBox* cbbDescricaoDiaria;
    QComboBox* cbbDocumentacao;
    QListWidget* lstExMotoqueiro;
    QPushButton* btnCadastra;
    QPushButton* btnConsulta;
    QLineEdit* edtidlogradouro;
    QLineEdit* edtidBairro;
    QLineEdit* edtidcidade;
    QLineEdit* edtidTurno;
    QLineEdit* edtidEstadocivil;
    QLineEdit* edtidlocalnascimento;
    QLineEdit* edtidcor;
    QLineEdit* edtidConservacao;
    QLineEdit* edtidmodelo;
    QLineEdit* edtiddocumentos;
    QLineEdit* edtidCategoriaDiaria;
    QLineEdit* edtIdveiculoMunicipio;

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
    void LimpaTela();
    void MostraMotoqueiro(int matricula);

    std::unique_ptr<Ui::TfrmCadMotoqueiro> ui;
    std::vector<Lookup> m_lookups;
};

extern TfrmCadMotoqueiro* frmCadMotoqueiro;
