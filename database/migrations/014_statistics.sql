-- Zelvora Moto-Taxi 24:00 - statistics, version 14.
--
-- Every statistic reads the orders (or rentals, or cash movements) of a period and groups them by
-- one column. Each index below leads with the period's date and carries the grouped columns, so a
-- month or a year is read from the index alone, without visiting the table's rows.

-- Calls per neighbourhood (both neighbourhood statistics) and rides per sector.
CREATE INDEX ix_pedido_data_bairro ON pedido (datacad, id_bairro, valor);
-- Rides per rider.
CREATE INDEX ix_pedido_data_motoqueiro ON pedido (datacad, id_motoqueiro, valor);
-- Rides per pick-up street.
CREATE INDEX ix_pedido_data_logradouro ON pedido (datacad, id_logradouro);
-- Calls per telephone category, from public telephones and per customer.
CREATE INDEX ix_pedido_data_categoria ON pedido (datacad, id_categoria, telefone, valor);
-- Calls per operator.
CREATE INDEX ix_pedido_data_usuario ON pedido (datacad, id_usuario);
-- Rentals per shift and per rider, with their values.
CREATE INDEX ix_locacao_data_valores ON tb_locacao_radio (dt_locacao, nr_matricula, valor_locacao, pg_retirada);
-- Money taken in and paid out per month, per rider and per employee.
CREATE INDEX ix_movcaixa_data_tipo ON tb_movimento_caixa (dt_lancamento, id_tipo_lancamento, vl_lancamento, nr_matricula);
CREATE INDEX ix_movcaixa_vale ON tb_movimento_caixa (id_tipo_lancamento, id_funcionario, dt_lancamento);
