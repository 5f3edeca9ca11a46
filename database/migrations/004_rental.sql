-- Zelvora Moto-Taxi 24:00 - rentals, version 4.
--
-- A radio is in at most one open rental, and a rider holds at most one radio: the rental
-- procedure checks both under lock, and these indexes make the database refuse a second
-- open rental all the same.

CREATE UNIQUE INDEX ux_locacao_radio_uma_aberta ON tb_locacao_radio (cd_radio) WHERE dt_devolucao IS NULL;
CREATE UNIQUE INDEX ux_locacao_motoqueiro_uma_aberta ON tb_locacao_radio (nr_matricula) WHERE dt_devolucao IS NULL;
