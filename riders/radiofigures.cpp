/*
 * Puts the rented radios into a list and a rider's balance and rental figures into the boxes it is
 * handed.
 */
#include "riders/radiofigures.h"
#include "core/ubusca.h"
#include <QLineEdit>
#include <QListWidget>

void PreencheRadiosLocados(QListWidget* lista) {
    const QStringList radios = ListaRadiosLocados();
    // The radios are fetched before the list is emptied, so a fetch that throws leaves the old
    // items.
    lista->clear();
    lista->addItems(radios);
}

void ShowRiderFigures(const QString& matricula, const RiderFigureBoxes& boxes) {
    TMotoqueiro saldo;
    BuscaSaldoMotoqueiro(matricula, saldo);
    boxes.balance->setText(saldo.Vl_Saldo.toPlainString());
    boxes.newBalance->setText(saldo.Vl_NovoSaldo.toPlainString());
    TTotalLocacoes totais;
    BuscaTotalLocacoes(matricula, totais);
    boxes.rentals->setText(totais.total);
    TTotalLocacoes mes;
    BuscaTotalLocacoesMes(matricula, mes);
    boxes.rentalsThisMonth->setText(mes.total_mes);
    // A second TMotoqueiro, apart from the balance one, takes the date.
    TMotoqueiro ultima;
    BuscaUltimaLocacao(matricula, ultima);
    boxes.lastRental->setText(ultima.dt_locacao);
}
