#pragma once
// TfrmCadLogradouro: the street register. Records a street with its type, name, the neighbourhoods
// where it begins and ends, its city, postcode, old designation and reference point; the form stays
// open for a further street.
#include "core/tform.h"
#include "ui_ufrmcadlogradouro.h"

class TClientDataSet;

class TfrmCadLogradouro : public TForm, public Ui::TfrmCadLogradouro {
    Q_OBJECT
public:
    explicit TfrmCadLogradouro(QWidget* parent = nullptr);

    // The neighbourhoods and the city chosen in this opening (0: none); they stay for a further
    // street while their boxes show them.
    int IdBairroInicio = 0;
    int IdBairroFim = 0;
    int IdCidadeLogradouro = 0;

    void cbbBairroIExit();
    void cbbBairroFExit();
    void cbbCidadeExit();
    void btnCadastraClick();
    void btnCancelaClick();

protected:
    void FormCreate() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void GravaLogradouro();
    // A list box with an entry chosen: its id and the text the box shows for it.
    struct Escolha {
        int* id;
        QString mostrado;
        int clicado = -1;
    };
    void escolhe(QComboBox* box, Escolha& escolha, TClientDataSet* lista, const QString& coluna,
                 const QString& colunaId);
    // Refuses a box that shows a text other than its chosen entry (an empty box chooses none).
    void confere(QComboBox* box, const Escolha& escolha, const QString& rotulo) const;

    Escolha m_bairroI{&IdBairroInicio, {}};
    Escolha m_bairroF{&IdBairroFim, {}};
    Escolha m_cidade{&IdCidadeLogradouro, {}};
};

extern TfrmCadLogradouro* frmCadLogradouro;
