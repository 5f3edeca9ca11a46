-- Zelvora Moto-Taxi 24:00 - database schema, version 1.
--
-- Portable between SQLite and PostgreSQL: the dialect macros are expanded by the Database layer.
-- Every amount column is {{MONEY}}: whole cents in a BIGINT (R$ 12,50 is stored as 1250).
-- Flags are INTEGER 0/1. Identifiers are unquoted, so PostgreSQL folds them to lower case.
-- A statement ends with a semicolon at the end of a line, and comments never hold one.
--
-- Ids that the screens keep in their own state and may send as 0 ("nothing chosen yet")
-- carry no foreign key: the procedures store them as they come (0 or NULL) and the views
-- join them with LEFT JOIN. Foreign keys are declared where the row must exist.

-- ===================================================================== operators

CREATE TABLE usuario (
    id_usuario {{PK}},
    usuario VARCHAR(20) NOT NULL,
    senha VARCHAR(255) NOT NULL,
    Nm_usuario VARCHAR(100) NOT NULL,
    acesso TEXT NOT NULL DEFAULT '1',
    bloqueado INTEGER NOT NULL DEFAULT 0 CHECK (bloqueado IN (0, 1)),
    dt_bloqueio {{DATETIME}},
    dt_cadastro {{DATETIME}} NOT NULL DEFAULT ({{NOW()}})
);
CREATE UNIQUE INDEX ux_usuario_login ON usuario (usuario);

-- ===================================================================== addresses

CREATE TABLE cidade (
    id_cidade {{PK}},
    Cidade VARCHAR(50) NOT NULL,
    Uf VARCHAR(2) NOT NULL
);
CREATE INDEX ix_cidade_nome ON cidade (Cidade);

CREATE TABLE bairro (
    id_bairro {{PK}},
    bairro VARCHAR(50) NOT NULL,
    ponto VARCHAR(100),
    setor VARCHAR(20),
    id_cidade INTEGER REFERENCES cidade (id_cidade)
);
CREATE INDEX ix_bairro_nome ON bairro (bairro);

-- Streets: street type (Rua, Avenida, ...), name, the neighbourhoods where it begins and ends.
CREATE TABLE logradouro (
    id_logradouro {{PK}},
    logradouro VARCHAR(20),
    nome_logradouro VARCHAR(100) NOT NULL,
    id_bairro INTEGER,
    id_bairro_fim INTEGER,
    id_cidade INTEGER,
    cep VARCHAR(20),
    antiga VARCHAR(30),
    referencia VARCHAR(200),
    id_usuario INTEGER REFERENCES usuario (id_usuario),
    dt_cadastro {{DATETIME}} NOT NULL DEFAULT ({{NOW()}})
);
CREATE INDEX ix_logradouro_nome ON logradouro (nome_logradouro);
CREATE INDEX ix_logradouro_bairro ON logradouro (id_bairro);

-- Former street designations, searched by the old designation or by the name.
CREATE TABLE RUA_ANTIGA (
    id_rua_antiga {{PK}},
    ANTIGA VARCHAR(50) NOT NULL,
    NOME VARCHAR(100),
    BAIRRO VARCHAR(50),
    SETOR VARCHAR(20),
    CEP VARCHAR(20)
);
CREATE INDEX ix_rua_antiga_antiga ON RUA_ANTIGA (ANTIGA);
CREATE INDEX ix_rua_antiga_nome ON RUA_ANTIGA (NOME);

-- ===================================================================== customers

-- Telephone categories: every order row carries one and the order grids colour by it.
-- Ids 1 to 4 are fixed (rows below).
CREATE TABLE categoria_telefone (
    id_categoria INTEGER NOT NULL PRIMARY KEY,
    Categoria_telefone VARCHAR(30) NOT NULL
);
INSERT INTO categoria_telefone (id_categoria, Categoria_telefone) VALUES (1, 'RESIDENCIAL');
INSERT INTO categoria_telefone (id_categoria, Categoria_telefone) VALUES (2, 'COMERCIAL');
INSERT INTO categoria_telefone (id_categoria, Categoria_telefone) VALUES (3, 'CELULAR');
INSERT INTO categoria_telefone (id_categoria, Categoria_telefone) VALUES (4, 'TELEFONE PUBLICO');

-- The customer register, keyed in practice by the telephone (at most eight digits, an integer).
-- One telephone may hold more than one customer: the look-ups take the first row.
CREATE TABLE cliente (
    id_cliente {{PK}},
    telefone INTEGER NOT NULL,
    nome VARCHAR(80) NOT NULL,
    id_logradouro INTEGER,
    numero VARCHAR(15),
    complemento VARCHAR(60),
    antiga VARCHAR(50),
    id_bairro INTEGER,
    id_cidade INTEGER,
    uf VARCHAR(2),
    cep VARCHAR(20),
    id_categoria INTEGER,
    referencia VARCHAR(300),
    id_usuario INTEGER REFERENCES usuario (id_usuario),
    datacad {{DATETIME}} NOT NULL DEFAULT ({{NOW()}})
);
CREATE INDEX ix_cliente_telefone ON cliente (telefone);
CREATE INDEX ix_cliente_nome ON cliente (nome);

-- The former customer table, kept beside the register and read by telephone as text.
CREATE TABLE TB_CLIENTE_ACCESS (
    id_cliente_access {{PK}},
    telefone VARCHAR(8) NOT NULL,
    nome VARCHAR(100),
    endereco VARCHAR(150),
    Bairro VARCHAR(50),
    MALADIRETA VARCHAR(10)
);
CREATE INDEX ix_cliente_access_telefone ON TB_CLIENTE_ACCESS (telefone);

-- Courtesy vouchers, found by serial number.
CREATE TABLE tb_cortezia (
    id_cortezia {{PK}},
    NR_SERIE INTEGER NOT NULL UNIQUE,
    nr_telefone INTEGER,
    nm_cliente VARCHAR(100),
    dt_cadastro {{DATETIME}} NOT NULL DEFAULT ({{NOW()}}),
    dt_validade {{DATETIME}},
    status VARCHAR(20)
);

CREATE TABLE TB_RECLAMACAO_CLIENTE (
    id_reclamacao {{PK}},
    TELEFONE_CLIENTE INTEGER NOT NULL,
    NM_CLIENTE VARCHAR(100) NOT NULL,
    DS_MOTIVO_RECLAMACAO VARCHAR(300),
    status VARCHAR(20) DEFAULT 'ABERTA',
    dt_cadastro {{DATETIME}} DEFAULT ({{NOW()}})
);
CREATE INDEX ix_reclamacao_telefone ON TB_RECLAMACAO_CLIENTE (TELEFONE_CLIENTE);

-- Agreement receipts made out to customers.
CREATE TABLE tb_recibo (
    id_recibo {{PK}},
    telefone INTEGER,
    cliente VARCHAR(200),
    valor {{MONEY}} NOT NULL DEFAULT 0,
    dt_vencimento {{DATETIME}},
    dt_cadastro {{DATETIME}} NOT NULL DEFAULT ({{NOW()}})
);
CREATE INDEX ix_recibo_telefone ON tb_recibo (telefone);

-- ===================================================================== routes and fares

-- A fare category holds a day and a night fare, and a route's fares are those of its category.
CREATE TABLE categoria_valor (
    id_categoria_valor {{PK}},
    Descricao VARCHAR(100) NOT NULL,
    valorDia {{MONEY}} NOT NULL DEFAULT 0,
    valorNoite {{MONEY}} NOT NULL DEFAULT 0
);

CREATE TABLE trajeto2009 (
    id_trajeto {{PK}},
    trajeto VARCHAR(200) NOT NULL,
    id_categoria_valor INTEGER NOT NULL REFERENCES categoria_valor (id_categoria_valor),
    id_bairro_origem INTEGER REFERENCES bairro (id_bairro),
    id_bairro_destino INTEGER REFERENCES bairro (id_bairro),
    datacad {{DATETIME}} NOT NULL DEFAULT ({{NOW()}})
);
CREATE INDEX ix_trajeto_nome ON trajeto2009 (trajeto);
CREATE INDEX ix_trajeto_categoria ON trajeto2009 (id_categoria_valor);

-- ===================================================================== orders

-- An order (ride) of the call desk. id_bairro is the caller's own neighbourhood (the route's
-- origin), id_destino the destination neighbourhood, id_motoqueiro the rider number as typed
-- (text of at most 4), id_categoria the caller's telephone category.
CREATE TABLE pedido (
    id_pedido {{PK}},
    telefone INTEGER NOT NULL,
    solicitante VARCHAR(100),
    id_logradouro INTEGER,
    numero VARCHAR(20),
    complemento VARCHAR(30),
    antiga VARCHAR(20),
    id_bairro INTEGER,
    id_destino INTEGER,
    id_trajeto INTEGER,
    valor {{MONEY}} NOT NULL DEFAULT 0,
    id_motoqueiro VARCHAR(4),
    id_categoria INTEGER,
    id_usuario INTEGER REFERENCES usuario (id_usuario),
    obs VARCHAR(200),
    datacad {{DATETIME}} NOT NULL DEFAULT ({{NOW()}})
);
CREATE INDEX ix_pedido_telefone ON pedido (telefone, id_pedido);
CREATE INDEX ix_pedido_datacad ON pedido (datacad);
CREATE INDEX ix_pedido_motoqueiro ON pedido (id_motoqueiro, datacad);

-- ===================================================================== rider reference data

CREATE TABLE Estado_civil (
    id_estadocivil {{PK}},
    estadocivil VARCHAR(30) NOT NULL
);

CREATE TABLE veiculo_cor (
    id_cor {{PK}},
    cor VARCHAR(30) NOT NULL
);

CREATE TABLE veiculo_modelo (
    id_modelo {{PK}},
    modelo VARCHAR(50) NOT NULL
);

CREATE TABLE veiculo_Conservacao (
    id_conservacao {{PK}},
    conservacao VARCHAR(30) NOT NULL
);

CREATE TABLE veiculo_documentacao (
    id_documentacao {{PK}},
    documentacao VARCHAR(30) NOT NULL
);

-- Shifts. The absent-riders query sends the shift as its position in a fixed list, so the ids
-- are fixed (rows below): 1 DIA, 2 NOITE, 3 FREE LANCER, 4 24 HORAS, 5 12 POR 36.
CREATE TABLE tb_Turno (
    id_turno INTEGER NOT NULL PRIMARY KEY,
    ds_turno VARCHAR(30) NOT NULL
);
INSERT INTO tb_Turno (id_turno, ds_turno) VALUES (1, 'DIA');
INSERT INTO tb_Turno (id_turno, ds_turno) VALUES (2, 'NOITE');
INSERT INTO tb_Turno (id_turno, ds_turno) VALUES (3, 'FREE LANCER');
INSERT INTO tb_Turno (id_turno, ds_turno) VALUES (4, '24 HORAS');
INSERT INTO tb_Turno (id_turno, ds_turno) VALUES (5, '12 POR 36');

-- Daily-fee categories: the rental value charged per rental.
CREATE TABLE Tb_categoria_diaria (
    id_categoria {{PK}},
    ds_Categoria VARCHAR(100) NOT NULL,
    Vl_Categoria {{MONEY}} NOT NULL DEFAULT 0
);

-- ===================================================================== riders

-- A rider, known by the matricula (four digits). Active while dt_saida is empty. Blocking sets
-- dt_saida and the reason ds_saida. Column names follow the parameters of the rider register.
CREATE TABLE tb_motoqueiro (
    id_motoqueiro {{PK}},
    nr_matricula INTEGER NOT NULL UNIQUE,
    nm_motoqueiro VARCHAR(100) NOT NULL,
    cd_turno INTEGER,
    id_logradouro INTEGER,
    numero VARCHAR(10),
    complemento VARCHAR(100),
    id_bairro INTEGER,
    nr_cep VARCHAR(20),
    id_cidade INTEGER,
    ds_origem VARCHAR(100),
    ds_estado VARCHAR(100),
    nr_telefone VARCHAR(20),
    nr_celular VARCHAR(20),
    dt_nascimento {{DATE}},
    nm_pai VARCHAR(100),
    nm_mae VARCHAR(100),
    ds_email VARCHAR(100),
    ds_identidade VARCHAR(100),
    ds_orgao_emissor_rg VARCHAR(100),
    rg_dataexpedicao {{DATE}},
    nr_cpf VARCHAR(20),
    cd_localnascimento INTEGER,
    nr_cnh VARCHAR(30),
    cd_categoria_cnh VARCHAR(10),
    dt_validade_cnh {{DATE}},
    cd_estado_civil INTEGER,
    veiculoplaca VARCHAR(20),
    veiculo_ano VARCHAR(20),
    id_veiculomodelo INTEGER,
    id_veiculocor INTEGER,
    id_veiculoconservacao INTEGER,
    id_veiculo_documentacao INTEGER,
    id_veiculo_municipio INTEGER,
    qt_colete VARCHAR(10),
    fl_servico_entrega INTEGER NOT NULL DEFAULT 0 CHECK (fl_servico_entrega IN (0, 1)),
    id_categoria INTEGER,
    vl_limite_debito {{MONEY}} NOT NULL DEFAULT 0,
    vl_atualiza_limite_debito {{MONEY}} NOT NULL DEFAULT 0,
    fotopath VARCHAR(255),
    foto {{BLOB}},
    cd_usuario INTEGER REFERENCES usuario (id_usuario),
    dt_cadastro {{DATETIME}} NOT NULL DEFAULT ({{NOW()}}),
    dt_saida {{DATETIME}},
    ds_saida VARCHAR(200)
);
CREATE INDEX ix_motoqueiro_saida ON tb_motoqueiro (dt_saida, nr_matricula);
CREATE INDEX ix_motoqueiro_turno ON tb_motoqueiro (cd_turno);

-- Waiting list of people who want to ride for the firm.
CREATE TABLE TB_AGUARDA_VAGA (
    id_aguarda_vaga {{PK}},
    NOME_CANDIDATO VARCHAR(100) NOT NULL,
    TELEFONE VARCHAR(15),
    CELULAR VARCHAR(15),
    ENDERECO VARCHAR(100),
    OBS VARCHAR(100),
    dt_cadastro {{DATETIME}} NOT NULL DEFAULT ({{NOW()}})
);

-- ===================================================================== radios and rentals

-- Radio statuses. The ids are fixed (rows below): 2 rented, 5 returned (available again).
CREATE TABLE tb_status_radio (
    id_status_radio INTEGER NOT NULL PRIMARY KEY,
    ds_status_radio VARCHAR(50) NOT NULL
);
INSERT INTO tb_status_radio (id_status_radio, ds_status_radio) VALUES (1, 'DISPONIVEL');
INSERT INTO tb_status_radio (id_status_radio, ds_status_radio) VALUES (2, 'LOCADO');
INSERT INTO tb_status_radio (id_status_radio, ds_status_radio) VALUES (3, 'EM MANUTENCAO');
INSERT INTO tb_status_radio (id_status_radio, ds_status_radio) VALUES (5, 'DEVOLVIDO');

-- The firm's radios, known by a three-digit code. In service while dt_baixa is empty, free to
-- rent when in service, in status 1 or 5 and without an open rental.
CREATE TABLE tb_radio (
    id_radio {{PK}},
    cd_radio INTEGER NOT NULL UNIQUE,
    NR_SERIAL VARCHAR(30),
    ds_modelo VARCHAR(50),
    id_status_radio INTEGER NOT NULL DEFAULT 1 REFERENCES tb_status_radio (id_status_radio),
    dt_cadastro {{DATETIME}} NOT NULL DEFAULT ({{NOW()}}),
    dt_baixa {{DATETIME}}
);

-- A rental of a radio to a rider, open while dt_devolucao is empty. valor_locacao is the rental
-- value (the rider's daily fee), pg_retirada and pg_devolucao the payments taken at rental and
-- at return, id_categoria_locacao the rental category sent with every rental.
CREATE TABLE tb_locacao_radio (
    id_locacao {{PK}},
    cd_radio INTEGER NOT NULL REFERENCES tb_radio (cd_radio),
    nr_matricula INTEGER NOT NULL REFERENCES tb_motoqueiro (nr_matricula),
    dt_locacao {{DATETIME}} NOT NULL DEFAULT ({{NOW()}}),
    id_categoria_locacao INTEGER,
    valor_locacao {{MONEY}} NOT NULL DEFAULT 0,
    pg_retirada {{MONEY}} NOT NULL DEFAULT 0,
    id_usuario_retirada INTEGER REFERENCES usuario (id_usuario),
    id_status_radio INTEGER NOT NULL DEFAULT 2 REFERENCES tb_status_radio (id_status_radio),
    dt_devolucao {{DATETIME}},
    pg_devolucao {{MONEY}},
    id_usuario_devolucao INTEGER REFERENCES usuario (id_usuario)
);
CREATE INDEX ix_locacao_radio_aberta ON tb_locacao_radio (cd_radio, dt_devolucao);
CREATE INDEX ix_locacao_motoqueiro_aberta ON tb_locacao_radio (nr_matricula, dt_devolucao);
CREATE INDEX ix_locacao_data ON tb_locacao_radio (dt_locacao);

-- Day and night partner riders of a radio (texts: radio code, rider numbers).
CREATE TABLE tb_Radio_Parceiro (
    id_parceria {{PK}},
    radio VARCHAR(20) NOT NULL,
    ParceiroDia VARCHAR(20),
    Parceironoite VARCHAR(20)
);
CREATE INDEX ix_parceiro_radio ON tb_Radio_Parceiro (radio);
CREATE INDEX ix_parceiro_dia ON tb_Radio_Parceiro (ParceiroDia);
CREATE INDEX ix_parceiro_noite ON tb_Radio_Parceiro (Parceironoite);

-- ===================================================================== rider account

-- Movement types of the rider account. Fixed ids: 1 rental or return, 3 monthly fee, 7 manual.
CREATE TABLE tb_tipo_movimento (
    id_tipo_movimento INTEGER NOT NULL PRIMARY KEY,
    ds_tipo_movimento VARCHAR(100) NOT NULL
);
INSERT INTO tb_tipo_movimento (id_tipo_movimento, ds_tipo_movimento) VALUES (1, 'DIARIA - LOCACAO E DEVOLUCAO');
INSERT INTO tb_tipo_movimento (id_tipo_movimento, ds_tipo_movimento) VALUES (3, 'MENSALIDADE');
INSERT INTO tb_tipo_movimento (id_tipo_movimento, ds_tipo_movimento) VALUES (7, 'LANCAMENTO MANUAL');

-- A credit (fl_credito 1) or debit (0) on a rider's account. The balance is the sum of the
-- credits less the sum of the debits. id_locacao is set for the movements of a rental or return.
CREATE TABLE tb_movimento_motoqueiro (
    id_movimento_motoqueiro {{PK}},
    nr_matricula INTEGER NOT NULL REFERENCES tb_motoqueiro (nr_matricula),
    id_locacao INTEGER REFERENCES tb_locacao_radio (id_locacao),
    fl_credito INTEGER NOT NULL CHECK (fl_credito IN (0, 1)),
    vl_movimento {{MONEY}} NOT NULL DEFAULT 0,
    id_tipo_movimento INTEGER NOT NULL REFERENCES tb_tipo_movimento (id_tipo_movimento),
    id_usuario INTEGER REFERENCES usuario (id_usuario),
    dt_movimento {{DATETIME}} NOT NULL DEFAULT ({{NOW()}})
);
CREATE INDEX ix_movmoto_matricula ON tb_movimento_motoqueiro (nr_matricula, dt_movimento);
CREATE INDEX ix_movmoto_locacao ON tb_movimento_motoqueiro (id_locacao);

-- ===================================================================== employees

-- Employees of the firm. id_usuario links an employee to the operator login that receives the
-- employee advances (the advance form picks operators).
CREATE TABLE tb_funcionario (
    id_funcionario {{PK}},
    nm_funcionario VARCHAR(100) NOT NULL,
    ds_funcao VARCHAR(50),
    nr_telefone VARCHAR(20),
    dt_admissao {{DATE}},
    dt_demissao {{DATE}},
    id_usuario INTEGER REFERENCES usuario (id_usuario)
);
CREATE INDEX ix_funcionario_nome ON tb_funcionario (nm_funcionario);

-- ===================================================================== cash register

-- Kinds of cash movement, receipts (fl_receita 1) and expenses (0) in one list. Fixed ids:
-- 1 rental payment, 2 return payment, 3 petty receipt (receipts), 4 cash withdrawal and
-- 5 employee advance (expenses kept out of the expense form's list). Ordinary expense types
-- take the ids from 6 on.
CREATE TABLE tb_tipo_lancamento (
    id_tipo_lancamento INTEGER NOT NULL PRIMARY KEY,
    DS_TIPO_LANCAMENTO VARCHAR(100) NOT NULL,
    fl_receita INTEGER NOT NULL DEFAULT 0 CHECK (fl_receita IN (0, 1))
);
INSERT INTO tb_tipo_lancamento (id_tipo_lancamento, DS_TIPO_LANCAMENTO, fl_receita) VALUES (1, 'PAGAMENTO NA LOCACAO', 1);
INSERT INTO tb_tipo_lancamento (id_tipo_lancamento, DS_TIPO_LANCAMENTO, fl_receita) VALUES (2, 'PAGAMENTO NA DEVOLUCAO', 1);
INSERT INTO tb_tipo_lancamento (id_tipo_lancamento, DS_TIPO_LANCAMENTO, fl_receita) VALUES (3, 'RECEBIMENTO AVULSO', 1);
INSERT INTO tb_tipo_lancamento (id_tipo_lancamento, DS_TIPO_LANCAMENTO, fl_receita) VALUES (4, 'SANGRIA DO CAIXA', 0);
INSERT INTO tb_tipo_lancamento (id_tipo_lancamento, DS_TIPO_LANCAMENTO, fl_receita) VALUES (5, 'VALE FUNCIONARIO', 0);

-- A cash register: open while dt_fechamento is empty. One register serves every operator.
CREATE TABLE tb_abertura_caixa (
    id_abertura_caixa {{PK}},
    dt_abertura {{DATETIME}} NOT NULL DEFAULT ({{NOW()}}),
    cd_usuario INTEGER REFERENCES usuario (id_usuario),
    dt_fechamento {{DATETIME}}
);
CREATE INDEX ix_abertura_caixa_aberto ON tb_abertura_caixa (dt_fechamento, id_abertura_caixa);

-- Closing statuses. Fixed ids: 1 closed, 2 closed and checked.
CREATE TABLE tb_status_fechamento_caixa (
    id_status_fechamento_caixa INTEGER NOT NULL PRIMARY KEY,
    DESCRICAO_STATUS_CAIXA VARCHAR(100) NOT NULL
);
INSERT INTO tb_status_fechamento_caixa (id_status_fechamento_caixa, DESCRICAO_STATUS_CAIXA) VALUES (1, 'CAIXA FECHADO');
INSERT INTO tb_status_fechamento_caixa (id_status_fechamento_caixa, DESCRICAO_STATUS_CAIXA) VALUES (2, 'CAIXA FECHADO E CONFERIDO');

-- The closing of a register, with the totals as they stood when it was closed.
CREATE TABLE tb_fechamento_caixa (
    id_fechamento_caixa {{PK}},
    id_abertura_caixa INTEGER NOT NULL UNIQUE REFERENCES tb_abertura_caixa (id_abertura_caixa),
    dt_fechamento {{DATETIME}} NOT NULL DEFAULT ({{NOW()}}),
    id_status_fechamento_caixa INTEGER NOT NULL REFERENCES tb_status_fechamento_caixa (id_status_fechamento_caixa),
    vl_total_receitas {{MONEY}} NOT NULL DEFAULT 0,
    vl_total_despesas {{MONEY}} NOT NULL DEFAULT 0
);

-- A cash movement booked against a register: a receipt (rental or return payment, petty receipt)
-- or an expense (expense, employee advance), as its type says. Receipts carry the operator in
-- id_usuario and the rider in nr_matricula. Expenses carry in id_funcionario the id given by
-- the expense form: the operator for an ordinary expense, the receiving operator (employee) for
-- an advance. id_abertura_caixa and id_tipo_lancamento are stored as the screens send them.
CREATE TABLE tb_movimento_caixa (
    id_movimento_caixa {{PK}},
    id_abertura_caixa INTEGER NOT NULL,
    id_tipo_lancamento INTEGER NOT NULL,
    vl_lancamento {{MONEY}} NOT NULL DEFAULT 0,
    nr_matricula INTEGER,
    id_usuario INTEGER REFERENCES usuario (id_usuario),
    id_funcionario INTEGER,
    dt_lancamento {{DATETIME}} NOT NULL DEFAULT ({{NOW()}})
);
CREATE INDEX ix_movcaixa_caixa ON tb_movimento_caixa (id_abertura_caixa, dt_lancamento);
CREATE INDEX ix_movcaixa_data ON tb_movimento_caixa (dt_lancamento);
CREATE INDEX ix_movcaixa_matricula ON tb_movimento_caixa (nr_matricula, dt_lancamento);
CREATE INDEX ix_movcaixa_funcionario ON tb_movimento_caixa (id_tipo_lancamento, id_funcionario);
