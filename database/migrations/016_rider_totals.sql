-- Zelvora Moto-Taxi 24:00 - rider totals, version 16.
--
-- The rental and return screens show, for the rider typed, the rentals of the month and the
-- rider's balance. Both are read from an index alone, without visiting the tables' rows.

-- The month's rentals of a rider: one range of the index, as long as the month's rentals.
CREATE INDEX ix_locacao_motoqueiro_data ON tb_locacao_radio (nr_matricula, dt_locacao);
-- The rider's balance: the sum of the rider's movements, credits and debits, from the index.
CREATE INDEX ix_movmoto_saldo ON tb_movimento_motoqueiro (nr_matricula, fl_credito, vl_movimento);
