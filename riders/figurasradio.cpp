/*
 * Fills the rented-radio list and one rider's figures, the latter by four lookups on the rider
 * number whose results go into the boxes as text.
 */
#include "riders/figurasradio.h"
#include "core/ubusca.h"
#include <QLineEdit>
#include <QListWidget>

void PreencheRadiosLocados(QListWidget* lista) {
    const QStringList radios = ListaRadiosLocados();
    lista->clear();
    lista->addItems(radios);
}

void MostraFigurasMotoqueiro(const QString& matricula, const FigurasMotoqueiroBoxes& boxes) {
    // Each lookup gets a fresh structure, so a value left by one cannot show up as the result of
    // another.
    TMotoqueiro saldo;
    BuscaSaldoMotoqueiro(matricula, saldo);
    boxes.saldoAtual->setText(saldo.Vl_Saldo.toPlainString());
    boxes.novoSaldo->setText(saldo.Vl_NovoSaldo.toPlainString());
    TTotalLocacoes totais;
    BuscaTotalLocacoes(matricula, totais);
    boxes.totalLocacoes->setText(totais.total);
    TTotalLocacoes mes;
    BuscaTotalLocacoesMes(matricula, mes);
    boxes.totalLocacoesMes->setText(mes.total_mes);
    TMotoqueiro ultima;
    BuscaUltimaLocacao(matricula, ultima);
    boxes.ultimaLocacao->setText(ultima.dt_locacao);
}
