#pragma once
// TfrmRelestatisticas: one of eleven statistics of the call desk and the riders over a period,
// shown with the columns of the chosen statistic and counted; the riders' statement of daily fees
// colours the riders who paid more than 324,00.
#include "core/tform.h"

#include <QDate>
#include <QList>
#include <memory>

class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TClientDataSet;
class TDBGrid;

namespace Ui {
class TfrmRelestatisticas;
}

class TfrmRelestatisticas : public TForm {
    Q_OBJECT
public:
    explicit TfrmRelestatisticas(QWidget* parent = nullptr);
    ~TfrmRelestatisticas() override;

    QLabel* lblTotal;
    QRadioButton* rbBairro;
    QRadioButton* rbMotoqueiro;
    QRadioButton* rbRua;
    QRadioButton* rbSetor;
    QRadioButton* rbTelefone;
    QRadioButton* rbOrelhao;
    QRadioButton* rbCliente;
    QRadioButton* rbAtendente;
    QRadioButton* rbRecebimentoMoto;
    QRadioButton* rbRelLocacoes;
    QRadioButton* rbSaidaMoto;
    QDateEdit* dtpInicio;
    QDateEdit* dtpFim;
    QPushButton* btnConsulta;
    QGroupBox* rgroup;        // "Opções de Filtragem": Dia, Semana, Mês, Ano, Todos
    TDBGrid* grdConsulta1;

    // The item chosen in rgroup, -1 when none.
    int rgroupItemIndex() const;
    void rgroupClick(int item);
    void btnConsultaClick();

    // The start of each period preset for the given day (Todos: the first day the pickers offer).
    static QDate inicioDoPeriodo(int item, const QDate& hoje);
    // The colour of a statement row by the money received (none: the grid's own).
    static QColor corDoRecebimento(const TClientDataSet& ds);

protected:
    void FormCreate() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;

private:
    struct Criterio {
        QRadioButton* opcao;
        TClientDataSet* dataset;
    };
    QList<Criterio> m_criterios;
    QList<QRadioButton*> m_itens;
    std::unique_ptr<Ui::TfrmRelestatisticas> ui;
};

extern TfrmRelestatisticas* frmRelestatisticas;
