-- Zelvora Moto-Taxi 24:00 - customer searches, version 11.
--
-- The customer searches run at key presses over the whole register: the name and the address are
-- matched by their beginning, in capitals, through a range on these indexes (byte order on both
-- engines, so that every name beginning with a text lies in one range of the index).

-- Name search: the name in capitals.
CREATE INDEX ix_cliente_nome_maiusculas ON cliente ((UPPER(nome){{BYTEWISE}}));

-- Address search: the streets by their name in capitals, then the customers of each street.
CREATE INDEX ix_logradouro_nome_maiusculas ON logradouro ((UPPER(nome_logradouro){{BYTEWISE}}));
CREATE INDEX ix_cliente_logradouro ON cliente (id_logradouro, id_cliente);
