-- Zelvora Moto-Taxi 24:00 - customer searches read from the indexes alone, version 18.
--
-- The name and address searches read the ids of the customers that match, and their count, from
-- these indexes without visiting the customers' rows; only the rows of the packet shown are read.

-- Name search: the name in capitals (the range of the typed beginning), the name itself (the
-- pattern) and the id. It takes the place of the index on the name in capitals alone.
CREATE INDEX ix_cliente_nome_busca ON cliente ((UPPER(nome){{BYTEWISE}}), nome, id_cliente);
DROP INDEX ix_cliente_nome_maiusculas;

-- Address search: the customers of a street with their house numbers (the address is the street's
-- name, ", " and the number). It takes the place of the index on the street and the id.
CREATE INDEX ix_cliente_logradouro_numero ON cliente (id_logradouro, numero, id_cliente);
DROP INDEX ix_cliente_logradouro;
