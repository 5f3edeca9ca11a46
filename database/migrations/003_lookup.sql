-- Zelvora Moto-Taxi 24:00 - look-ups, version 3.
--
-- The look-ups of the call desk and of the rental screens run at every key press, and the list
-- of rented radios every second: each must find its rows through an index.

-- The rider look-up compares the rider number as text (VW_CAD_MOTOQUEIRO.matricula).
CREATE INDEX ix_motoqueiro_matricula_texto ON tb_motoqueiro ((CAST(nr_matricula AS VARCHAR(10))));

-- The last rental of a rider: the rider's rentals by id, newest first.
CREATE INDEX ix_locacao_motoqueiro_ultima ON tb_locacao_radio (nr_matricula, id_locacao);
