/*
 * Runs the statistic whose option is checked and shows its rows and their number. The constructor
 * pairs each option with its dataset in m_criterios; btnConsultaClick walks that list, hands the
 * first checked entry's dataset to the one shared grid and opens it for the dates in the pickers.
 * The period presets only move those dates, so a preset has no effect on the grid until the next
 * query.
 */
#include "reports/ufrmrelestatisticas.h"

#include "core/formutils.h"
#include "core/periodo.h"
#include "core/udmrelatorio.h"
#include "core/uservicos.h"
#include "platform/dataset.h"
#include "platform/datasetmodel.h"
#include "platform/guard.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

TfrmRelestatisticas* frmRelestatisticas = nullptr;

namespace {
// "Todos": every day from the first the pickers offer.
const QDate kInicioDeTudo(1900, 1, 1);
}

TfrmRelestatisticas::TfrmRelestatisticas(QWidget* parent)
    : TForm(parent)
{
    setupUi(this);
    setWindowState(Qt::WindowMaximized);
    setKeyPreview(true);
    FormUtils::setTextColor(lblTotal, clMaroon);
    dtpInicio->setMinimumDate(kInicioDeTudo);
    dtpFim->setMinimumDate(kInicioDeTudo);

    // In the order the query tests them.
    m_criterios = {{rbBairro, DmRelatorio->cdsChamadasBairro},
                   {rbMotoqueiro, DmRelatorio->cdsRelmotoqueiro},
                   {rbRua, DmRelatorio->cdsRelLogradouro},
                   {rbSetor, DmRelatorio->cdsRelSetor},
                   {rbTelefone, DmRelatorio->cdsReltelefone},
                   {rbOrelhao, DmRelatorio->cdsReltP},
                   {rbCliente, DmRelatorio->cdsRelClienteFixo},
                   {rbAtendente, DmRelatorio->cdsRelUsuario},
                   {rbRecebimentoMoto, DmRelatorio->cdsRelExtratoMotoqueiro},
                   {rbRelLocacoes, DmRelatorio->cdsRelLocacaoTurno},
                   {rbSaidaMoto, DmRelatorio->cdsSaidaMotoqueiro}};
    // A button's position here is the item number that rgroupClick and inicioDoPeriodo work with,
    // so the order must match the cases there.
    m_itens = {rgroup0, rgroup1, rgroup2, rgroup3, rgroup4};
    for (int i = 0; i < m_itens.size(); ++i)
        Guard::connect(m_itens[i], &QRadioButton::clicked, this, [this, i] { rgroupClick(i); });
    Guard::connect(btnConsulta, &QPushButton::clicked, this, [this] { btnConsultaClick(); });
}

void TfrmRelestatisticas::FormCreate()
{
    const QDate hoje = QDate::currentDate();
    dtpInicio->setDate(QDate(hoje.year(), hoje.month(), 1));
    dtpFim->setDate(hoje);
}

int TfrmRelestatisticas::rgroupItemIndex() const
{
    for (int i = 0; i < m_itens.size(); ++i)
        if (m_itens[i]->isChecked())
            return i;
    return -1;
}

QDate TfrmRelestatisticas::inicioDoPeriodo(int item, const QDate& hoje)
{
    switch (item) {
    case 0: return hoje;                                       // Dia
    // dayOfWeek runs from 1 for Monday to 7 for Sunday: a Wednesday goes back 1 - 3 = -2 days, a
    // Sunday 6 days, a Monday none.
    case 1: return hoje.addDays(1 - hoje.dayOfWeek());         // Semana: its Monday
    case 2: return QDate(hoje.year(), hoje.month(), 1);        // Mês
    case 3: return QDate(hoje.year(), 1, 1);                   // Ano
    case 4: return kInicioDeTudo;                              // Todos
    default: return {};
    }
}

// Each preset sets the start; "Todos" stands for everything up to today, so it sets the end too.
void TfrmRelestatisticas::rgroupClick(int item)
{
    const QDate hoje = QDate::currentDate();
    const QDate inicio = inicioDoPeriodo(item, hoje);
    // An item outside 0 to 4 gives a null date and leaves both pickers alone.
    if (!inicio.isValid())
        return;
    dtpInicio->setDate(inicio);
    if (item == 4)
        dtpFim->setDate(hoje);
}

QColor TfrmRelestatisticas::corDoRecebimento(const TClientDataSet& ds)
{
    // The limit itself is not coloured: 324,00 keeps the grid's colour, 324,01 gets this one.
    if (ds.FieldByName(QStringLiteral("Recebimentos")).AsMoney() > Money::fromCents(32400))
        return QColor(0x00, 0x80, 0xC0);   // $C08000
    return QColor();
}

void TfrmRelestatisticas::btnConsultaClick()
{
    for (const Criterio& c : m_criterios) {
        if (!c.opcao->isChecked())
            continue;
        grdConsulta1->setDataSet(c.dataset);
        // The grid is shared by the statistics, so the rule is set or removed at each query; left
        // in place, it would look for the Recebimentos column in another statistic's rows.
        if (c.dataset == DmRelatorio->cdsRelExtratoMotoqueiro)
            grdConsulta1->setRowColor(&TfrmRelestatisticas::corDoRecebimento);
        else
            grdConsulta1->setRowColor({});
        c.dataset->Close();
        // The period runs from the start of the first day to the end of the last, so the same date
        // in both pickers covers that whole day.
        c.dataset->Params(0).setAsString(InicioDoDia(dtpInicio->date()));
        c.dataset->Params(1).setAsString(FimDoDia(dtpFim->date()));
        c.dataset->Open();
        // Every statistic is counted: the number of rows it shows.
        lblTotal->setText(QString::number(c.dataset->RecordCount()));
        // One statistic per click; with no option checked the loop ends and the grid and the count
        // stay as they were.
        return;
    }
}

void TfrmRelestatisticas::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
    TServicos::EnterporTab(this);
}
