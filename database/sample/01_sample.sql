-- Zelvora Moto-Taxi 24:00 - sample data for demonstrations and tests.
--
-- A fictional town, Porto Velim (MG): streets, neighbourhoods, customers, routes and fares,
-- twelve riders, fifteen radios (six of them rented out now), a few orders and one cash
-- register opened on 2026-12-20 and closed the next morning. No operator rows: operators are
-- added by the administration tool, so every operator column here is empty, and no register
-- is left open (the program opens one for the first operator who logs in).
-- Amounts are whole cents. The fixed rows of the code tables come with the schema.

-- ===================================================================== addresses

INSERT INTO cidade (id_cidade, Cidade, Uf) VALUES (1, 'PORTO VELIM', 'MG');
INSERT INTO cidade (id_cidade, Cidade, Uf) VALUES (2, 'SERRA DO CALDEIRÃO', 'MG');
INSERT INTO cidade (id_cidade, Cidade, Uf) VALUES (3, 'VILA BRANDA', 'MG');

INSERT INTO bairro (id_bairro, bairro, ponto, setor, id_cidade) VALUES (1, 'CENTRO', 'PRACA DA MATRIZ', 'A', 1);
INSERT INTO bairro (id_bairro, bairro, ponto, setor, id_cidade) VALUES (2, 'VILA NOVA', 'PADARIA PAO QUENTE', 'A', 1);
INSERT INTO bairro (id_bairro, bairro, ponto, setor, id_cidade) VALUES (3, 'JARDIM DAS ACACIAS', 'POSTO DAS ACACIAS', 'B', 1);
INSERT INTO bairro (id_bairro, bairro, ponto, setor, id_cidade) VALUES (4, 'SAO CRISTOVAO', 'IGREJA DE SAO CRISTOVAO', 'B', 1);
INSERT INTO bairro (id_bairro, bairro, ponto, setor, id_cidade) VALUES (5, 'ALTO DA BOA VISTA', 'MIRANTE', 'C', 1);
INSERT INTO bairro (id_bairro, bairro, ponto, setor, id_cidade) VALUES (6, 'BELA VISTA', 'ESCOLA ESTADUAL', 'C', 1);
INSERT INTO bairro (id_bairro, bairro, ponto, setor, id_cidade) VALUES (7, 'DISTRITO INDUSTRIAL', 'PORTARIA DA COOPERATIVA', 'D', 1);
INSERT INTO bairro (id_bairro, bairro, ponto, setor, id_cidade) VALUES (8, 'PARQUE DAS AGUAS', 'QUIOSQUE DO LAGO', 'D', 1);
INSERT INTO bairro (id_bairro, bairro, ponto, setor, id_cidade) VALUES (9, 'SANTA RITA', 'MERCADO SANTA RITA', 'B', 1);
INSERT INTO bairro (id_bairro, bairro, ponto, setor, id_cidade) VALUES (10, 'RODOVIARIA', 'TERMINAL RODOVIARIO', 'A', 1);

INSERT INTO logradouro (id_logradouro, logradouro, nome_logradouro, id_bairro, id_bairro_fim, id_cidade, cep, antiga, referencia, dt_cadastro) VALUES (1, 'Rua', 'DAS FLORES', 1, 2, 1, '37990-010', 'RUA 1', 'ATRAS DA MATRIZ', '2024-02-01 09:00:00');
INSERT INTO logradouro (id_logradouro, logradouro, nome_logradouro, id_bairro, id_bairro_fim, id_cidade, cep, antiga, referencia, dt_cadastro) VALUES (2, 'Avenida', 'DOS TROPEIROS', 1, 10, 1, '37990-020', 'AV. PRINCIPAL', 'EM FRENTE AO BANCO', '2024-02-01 09:05:00');
INSERT INTO logradouro (id_logradouro, logradouro, nome_logradouro, id_bairro, id_bairro_fim, id_cidade, cep, antiga, referencia, dt_cadastro) VALUES (3, 'Rua', 'DO COMERCIO', 1, 1, 1, '37990-030', NULL, 'CALCADAO', '2024-02-01 09:10:00');
INSERT INTO logradouro (id_logradouro, logradouro, nome_logradouro, id_bairro, id_bairro_fim, id_cidade, cep, antiga, referencia, dt_cadastro) VALUES (4, 'Rua', 'DAS ACACIAS', 3, 3, 1, '37990-110', NULL, NULL, '2024-02-01 09:15:00');
INSERT INTO logradouro (id_logradouro, logradouro, nome_logradouro, id_bairro, id_bairro_fim, id_cidade, cep, antiga, referencia, dt_cadastro) VALUES (5, 'Rua', 'DOS IPES', 3, 4, 1, '37990-120', NULL, 'PERTO DA CRECHE', '2024-02-01 09:20:00');
INSERT INTO logradouro (id_logradouro, logradouro, nome_logradouro, id_bairro, id_bairro_fim, id_cidade, cep, antiga, referencia, dt_cadastro) VALUES (6, 'Alameda', 'DAS PALMEIRAS', 6, 6, 1, '37990-210', NULL, NULL, '2024-02-02 10:00:00');
INSERT INTO logradouro (id_logradouro, logradouro, nome_logradouro, id_bairro, id_bairro_fim, id_cidade, cep, antiga, referencia, dt_cadastro) VALUES (7, 'Rua', 'SAO CRISTOVAO', 4, 4, 1, '37990-130', 'RUA DA IGREJA', 'IGREJA', '2024-02-02 10:05:00');
INSERT INTO logradouro (id_logradouro, logradouro, nome_logradouro, id_bairro, id_bairro_fim, id_cidade, cep, antiga, referencia, dt_cadastro) VALUES (8, 'Avenida', 'DA BOA VISTA', 5, 6, 1, '37990-220', NULL, 'SUBIDA DO MIRANTE', '2024-02-02 10:10:00');
INSERT INTO logradouro (id_logradouro, logradouro, nome_logradouro, id_bairro, id_bairro_fim, id_cidade, cep, antiga, referencia, dt_cadastro) VALUES (9, 'Rua', 'DAS OFICINAS', 7, 7, 1, '37990-300', NULL, 'GALPOES', '2024-02-02 10:15:00');
INSERT INTO logradouro (id_logradouro, logradouro, nome_logradouro, id_bairro, id_bairro_fim, id_cidade, cep, antiga, referencia, dt_cadastro) VALUES (10, 'Rua', 'DO LAGO', 8, 8, 1, '37990-310', 'RUA DA PONTE', 'BEIRA DO LAGO', '2024-02-03 08:30:00');
INSERT INTO logradouro (id_logradouro, logradouro, nome_logradouro, id_bairro, id_bairro_fim, id_cidade, cep, antiga, referencia, dt_cadastro) VALUES (11, 'Rua', 'SANTA RITA', 9, 9, 1, '37990-140', NULL, NULL, '2024-02-03 08:35:00');
INSERT INTO logradouro (id_logradouro, logradouro, nome_logradouro, id_bairro, id_bairro_fim, id_cidade, cep, antiga, referencia, dt_cadastro) VALUES (12, 'Avenida', 'DA RODOVIARIA', 10, 1, 1, '37990-040', NULL, 'TERMINAL', '2024-02-03 08:40:00');
INSERT INTO logradouro (id_logradouro, logradouro, nome_logradouro, id_bairro, id_bairro_fim, id_cidade, cep, antiga, referencia, dt_cadastro) VALUES (13, 'BR', 'BR-999 KM 12', 7, 7, 1, '37990-400', NULL, 'POSTO DE COMBUSTIVEL', '2024-02-03 08:45:00');
INSERT INTO logradouro (id_logradouro, logradouro, nome_logradouro, id_bairro, id_bairro_fim, id_cidade, cep, antiga, referencia, dt_cadastro) VALUES (14, 'Rua', 'DAS HORTENSIAS', 2, 2, 1, '37990-050', NULL, NULL, '2024-02-03 08:50:00');

INSERT INTO RUA_ANTIGA (ANTIGA, NOME, BAIRRO, SETOR, CEP) VALUES ('RUA 1', 'RUA DAS FLORES', 'CENTRO', 'A', '37990-010');
INSERT INTO RUA_ANTIGA (ANTIGA, NOME, BAIRRO, SETOR, CEP) VALUES ('AV. PRINCIPAL', 'AVENIDA DOS TROPEIROS', 'CENTRO', 'A', '37990-020');
INSERT INTO RUA_ANTIGA (ANTIGA, NOME, BAIRRO, SETOR, CEP) VALUES ('RUA DA IGREJA', 'RUA SAO CRISTOVAO', 'SAO CRISTOVAO', 'B', '37990-130');
INSERT INTO RUA_ANTIGA (ANTIGA, NOME, BAIRRO, SETOR, CEP) VALUES ('RUA DA PONTE', 'RUA DO LAGO', 'PARQUE DAS AGUAS', 'D', '37990-310');

-- ===================================================================== customers

INSERT INTO cliente (telefone, nome, id_logradouro, numero, complemento, antiga, id_bairro, id_cidade, uf, cep, id_categoria, referencia, datacad) VALUES (35210101, 'MARIA APARECIDA DOS SANTOS', 1, '120', 'CASA', NULL, 1, 1, 'MG', '37990-010', 1, 'PORTAO AZUL', '2025-01-15 08:20:00');
INSERT INTO cliente (telefone, nome, id_logradouro, numero, complemento, antiga, id_bairro, id_cidade, uf, cep, id_categoria, referencia, datacad) VALUES (35210202, 'PADARIA PAO QUENTE', 14, '45', NULL, NULL, 2, 1, 'MG', '37990-050', 2, 'NA ESQUINA', '2025-01-20 07:45:00');
INSERT INTO cliente (telefone, nome, id_logradouro, numero, complemento, antiga, id_bairro, id_cidade, uf, cep, id_categoria, referencia, datacad) VALUES (99871234, 'JOAO BATISTA FERREIRA', 4, '310', 'APTO 12', NULL, 3, 1, 'MG', '37990-110', 3, NULL, '2025-03-02 19:10:00');
INSERT INTO cliente (telefone, nome, id_logradouro, numero, complemento, antiga, id_bairro, id_cidade, uf, cep, id_categoria, referencia, datacad) VALUES (35213344, 'ORELHAO DA RODOVIARIA', 12, 'S/N', NULL, NULL, 10, 1, 'MG', '37990-040', 4, 'AO LADO DA BILHETERIA', '2025-03-05 10:00:00');
INSERT INTO cliente (telefone, nome, id_logradouro, numero, complemento, antiga, id_bairro, id_cidade, uf, cep, id_categoria, referencia, datacad) VALUES (35214455, 'ANA LUCIA MOREIRA', 5, '88', NULL, 'CASA 3', 4, 1, 'MG', '37990-120', 1, NULL, '2025-05-11 14:30:00');
INSERT INTO cliente (telefone, nome, id_logradouro, numero, complemento, antiga, id_bairro, id_cidade, uf, cep, id_categoria, referencia, datacad) VALUES (35215566, 'FARMACIA BOA VISTA', 8, '1020', 'LOJA 2', NULL, 5, 1, 'MG', '37990-220', 2, 'AO LADO DO MERCADO', '2025-06-01 09:00:00');
INSERT INTO cliente (telefone, nome, id_logradouro, numero, complemento, antiga, id_bairro, id_cidade, uf, cep, id_categoria, referencia, datacad) VALUES (98765432, 'CARLOS EDUARDO PRADO', 6, '15', NULL, NULL, 6, 1, 'MG', '37990-210', 3, NULL, '2025-08-19 21:40:00');
INSERT INTO cliente (telefone, nome, id_logradouro, numero, complemento, antiga, id_bairro, id_cidade, uf, cep, id_categoria, referencia, datacad) VALUES (35216677, 'COOPERATIVA DE LEITE VALE VERDE', 9, '500', 'GALPAO 1', NULL, 7, 1, 'MG', '37990-300', 2, 'PORTARIA PRINCIPAL', '2025-09-09 07:15:00');
INSERT INTO cliente (telefone, nome, id_logradouro, numero, complemento, antiga, id_bairro, id_cidade, uf, cep, id_categoria, referencia, datacad) VALUES (35217788, 'TEREZINHA DE JESUS SOUZA', 11, '230', NULL, NULL, 9, 1, 'MG', '37990-140', 1, 'CASA AMARELA', '2026-02-14 16:05:00');
INSERT INTO cliente (telefone, nome, id_logradouro, numero, complemento, antiga, id_bairro, id_cidade, uf, cep, id_categoria, referencia, datacad) VALUES (35218899, 'HOTEL DO LAGO', 10, '77', NULL, NULL, 8, 1, 'MG', '37990-310', 2, 'RECEPCAO', '2026-07-30 11:25:00');

INSERT INTO TB_CLIENTE_ACCESS (telefone, nome, endereco, Bairro, MALADIRETA) VALUES ('35210101', 'MARIA APARECIDA SANTOS', 'RUA 1, 120', 'CENTRO', 'SIM');
INSERT INTO TB_CLIENTE_ACCESS (telefone, nome, endereco, Bairro, MALADIRETA) VALUES ('35219001', 'BAR DO TONINHO', 'RUA DA PONTE, 12', 'PARQUE DAS AGUAS', 'NAO');
INSERT INTO TB_CLIENTE_ACCESS (telefone, nome, endereco, Bairro, MALADIRETA) VALUES ('35219002', 'JOSEFA LIMA', NULL, 'VILA NOVA', 'SIM');

INSERT INTO tb_cortezia (NR_SERIE, nr_telefone, nm_cliente, dt_cadastro, dt_validade, status) VALUES (501, 35210101, 'MARIA APARECIDA DOS SANTOS', '2026-12-01 10:00:00', '2027-01-31 23:59:59', 'VALIDO');
INSERT INTO tb_cortezia (NR_SERIE, nr_telefone, nm_cliente, dt_cadastro, dt_validade, status) VALUES (502, 35215566, 'FARMACIA BOA VISTA', '2026-11-10 15:00:00', '2026-12-10 23:59:59', 'UTILIZADO');

INSERT INTO TB_RECLAMACAO_CLIENTE (TELEFONE_CLIENTE, NM_CLIENTE, DS_MOTIVO_RECLAMACAO, status, dt_cadastro) VALUES (35214455, 'ANA LUCIA MOREIRA', 'MOTOQUEIRO DEMOROU 30 MINUTOS PARA CHEGAR', 'ABERTA', '2026-12-18 20:15:00');

INSERT INTO tb_recibo (telefone, cliente, valor, dt_vencimento, dt_cadastro) VALUES (35216677, 'COOPERATIVA DE LEITE VALE VERDE', 45000, '2026-12-10 00:00:00', '2026-12-05 14:00:00');

-- ===================================================================== routes and fares

INSERT INTO categoria_valor (id_categoria_valor, Descricao, valorDia, valorNoite) VALUES (1, 'CENTRO', 500, 600);
INSERT INTO categoria_valor (id_categoria_valor, Descricao, valorDia, valorNoite) VALUES (2, 'CURTA DISTANCIA', 700, 850);
INSERT INTO categoria_valor (id_categoria_valor, Descricao, valorDia, valorNoite) VALUES (3, 'MEDIA DISTANCIA', 900, 1100);
INSERT INTO categoria_valor (id_categoria_valor, Descricao, valorDia, valorNoite) VALUES (4, 'LONGA DISTANCIA', 1200, 1500);
INSERT INTO categoria_valor (id_categoria_valor, Descricao, valorDia, valorNoite) VALUES (5, 'DISTRITO INDUSTRIAL E ZONA RURAL', 1800, 2250);

INSERT INTO trajeto2009 (id_trajeto, trajeto, id_categoria_valor, id_bairro_origem, id_bairro_destino, datacad) VALUES (1, 'CENTRO/CENTRO', 1, 1, 1, '2024-02-05 09:00:00');
INSERT INTO trajeto2009 (id_trajeto, trajeto, id_categoria_valor, id_bairro_origem, id_bairro_destino, datacad) VALUES (2, 'CENTRO/VILA NOVA', 2, 1, 2, '2024-02-05 09:00:00');
INSERT INTO trajeto2009 (id_trajeto, trajeto, id_categoria_valor, id_bairro_origem, id_bairro_destino, datacad) VALUES (3, 'CENTRO/JARDIM DAS ACACIAS', 2, 1, 3, '2024-02-05 09:00:00');
INSERT INTO trajeto2009 (id_trajeto, trajeto, id_categoria_valor, id_bairro_origem, id_bairro_destino, datacad) VALUES (4, 'CENTRO/SAO CRISTOVAO', 3, 1, 4, '2024-02-05 09:00:00');
INSERT INTO trajeto2009 (id_trajeto, trajeto, id_categoria_valor, id_bairro_origem, id_bairro_destino, datacad) VALUES (5, 'CENTRO/ALTO DA BOA VISTA', 3, 1, 5, '2024-02-05 09:00:00');
INSERT INTO trajeto2009 (id_trajeto, trajeto, id_categoria_valor, id_bairro_origem, id_bairro_destino, datacad) VALUES (6, 'CENTRO/DISTRITO INDUSTRIAL', 5, 1, 7, '2024-02-05 09:00:00');
INSERT INTO trajeto2009 (id_trajeto, trajeto, id_categoria_valor, id_bairro_origem, id_bairro_destino, datacad) VALUES (7, 'VILA NOVA/CENTRO', 2, 2, 1, '2024-02-05 09:00:00');
INSERT INTO trajeto2009 (id_trajeto, trajeto, id_categoria_valor, id_bairro_origem, id_bairro_destino, datacad) VALUES (8, 'JARDIM DAS ACACIAS/CENTRO', 2, 3, 1, '2024-02-05 09:00:00');
INSERT INTO trajeto2009 (id_trajeto, trajeto, id_categoria_valor, id_bairro_origem, id_bairro_destino, datacad) VALUES (9, 'JARDIM DAS ACACIAS/RODOVIARIA', 3, 3, 10, '2024-02-05 09:00:00');
INSERT INTO trajeto2009 (id_trajeto, trajeto, id_categoria_valor, id_bairro_origem, id_bairro_destino, datacad) VALUES (10, 'SAO CRISTOVAO/BELA VISTA', 3, 4, 6, '2024-02-05 09:00:00');
INSERT INTO trajeto2009 (id_trajeto, trajeto, id_categoria_valor, id_bairro_origem, id_bairro_destino, datacad) VALUES (11, 'BELA VISTA/PARQUE DAS AGUAS', 4, 6, 8, '2024-02-05 09:00:00');
INSERT INTO trajeto2009 (id_trajeto, trajeto, id_categoria_valor, id_bairro_origem, id_bairro_destino, datacad) VALUES (12, 'RODOVIARIA/CENTRO', 1, 10, 1, '2024-02-05 09:00:00');
INSERT INTO trajeto2009 (id_trajeto, trajeto, id_categoria_valor, id_bairro_origem, id_bairro_destino, datacad) VALUES (13, 'RODOVIARIA/SANTA RITA', 3, 10, 9, '2024-02-05 09:00:00');
INSERT INTO trajeto2009 (id_trajeto, trajeto, id_categoria_valor, id_bairro_origem, id_bairro_destino, datacad) VALUES (14, 'SANTA RITA/DISTRITO INDUSTRIAL', 4, 9, 7, '2024-02-05 09:00:00');
INSERT INTO trajeto2009 (id_trajeto, trajeto, id_categoria_valor, id_bairro_origem, id_bairro_destino, datacad) VALUES (15, 'ALTO DA BOA VISTA/CENTRO', 3, 5, 1, '2024-02-05 09:00:00');
INSERT INTO trajeto2009 (id_trajeto, trajeto, id_categoria_valor, id_bairro_origem, id_bairro_destino, datacad) VALUES (16, 'DISTRITO INDUSTRIAL/CENTRO', 5, 7, 1, '2024-02-05 09:00:00');

-- ===================================================================== rider reference data

INSERT INTO Estado_civil (id_estadocivil, estadocivil) VALUES (1, 'SOLTEIRO');
INSERT INTO Estado_civil (id_estadocivil, estadocivil) VALUES (2, 'CASADO');
INSERT INTO Estado_civil (id_estadocivil, estadocivil) VALUES (3, 'DIVORCIADO');
INSERT INTO Estado_civil (id_estadocivil, estadocivil) VALUES (4, 'VIUVO');
INSERT INTO Estado_civil (id_estadocivil, estadocivil) VALUES (5, 'UNIAO ESTAVEL');

INSERT INTO veiculo_cor (id_cor, cor) VALUES (1, 'PRETA');
INSERT INTO veiculo_cor (id_cor, cor) VALUES (2, 'VERMELHA');
INSERT INTO veiculo_cor (id_cor, cor) VALUES (3, 'PRATA');
INSERT INTO veiculo_cor (id_cor, cor) VALUES (4, 'AZUL');
INSERT INTO veiculo_cor (id_cor, cor) VALUES (5, 'BRANCA');

INSERT INTO veiculo_modelo (id_modelo, modelo) VALUES (1, '125 CC');
INSERT INTO veiculo_modelo (id_modelo, modelo) VALUES (2, '150 CC');
INSERT INTO veiculo_modelo (id_modelo, modelo) VALUES (3, '160 CC');
INSERT INTO veiculo_modelo (id_modelo, modelo) VALUES (4, '250 CC');
INSERT INTO veiculo_modelo (id_modelo, modelo) VALUES (5, 'CICLOMOTOR 50 CC');

INSERT INTO veiculo_Conservacao (id_conservacao, conservacao) VALUES (1, 'OTIMO');
INSERT INTO veiculo_Conservacao (id_conservacao, conservacao) VALUES (2, 'BOM');
INSERT INTO veiculo_Conservacao (id_conservacao, conservacao) VALUES (3, 'REGULAR');
INSERT INTO veiculo_Conservacao (id_conservacao, conservacao) VALUES (4, 'RUIM');

INSERT INTO veiculo_documentacao (id_documentacao, documentacao) VALUES (1, 'EM DIA');
INSERT INTO veiculo_documentacao (id_documentacao, documentacao) VALUES (2, 'LICENCIAMENTO ATRASADO');
INSERT INTO veiculo_documentacao (id_documentacao, documentacao) VALUES (3, 'PENDENTE');

INSERT INTO Tb_categoria_diaria (id_categoria, ds_Categoria, Vl_Categoria) VALUES (1, 'DIARIA INTEGRAL', 1500);
INSERT INTO Tb_categoria_diaria (id_categoria, ds_Categoria, Vl_Categoria) VALUES (2, 'MEIO PERIODO', 1000);
INSERT INTO Tb_categoria_diaria (id_categoria, ds_Categoria, Vl_Categoria) VALUES (3, 'FREE LANCER', 1800);
INSERT INTO Tb_categoria_diaria (id_categoria, ds_Categoria, Vl_Categoria) VALUES (4, 'ISENTO', 0);

-- ===================================================================== riders

-- Shifts: 1 DIA, 2 NOITE, 3 FREE LANCER, 4 24 HORAS. Debit limits in cents.
-- Riders 1010 and 1011 have no photo, rider 1012 has left the firm.
INSERT INTO tb_motoqueiro (nr_matricula, nm_motoqueiro, cd_turno, id_logradouro, numero, id_bairro, nr_cep, id_cidade, ds_origem, ds_estado, nr_telefone, nr_celular, dt_nascimento, nm_pai, nm_mae, ds_email, ds_identidade, ds_orgao_emissor_rg, rg_dataexpedicao, nr_cpf, cd_localnascimento, nr_cnh, cd_categoria_cnh, dt_validade_cnh, cd_estado_civil, veiculoplaca, veiculo_ano, id_veiculomodelo, id_veiculocor, id_veiculoconservacao, id_veiculo_documentacao, id_veiculo_municipio, qt_colete, fl_servico_entrega, id_categoria, vl_limite_debito, fotopath, dt_cadastro) VALUES (1001, 'ANTONIO CARLOS RIBEIRO', 2, 3, '210', 1, '37990-030', 1, 'PORTO VELIM', 'MG', '35211001', '991001001', '1985-04-12', 'JOSE RIBEIRO', 'LUZIA RIBEIRO', 'ANTONIO.RIBEIRO@EXEMPLO.COM', 'MG-10.200.301', 'SSP/MG', '2003-05-20', '52601815906', 1, '08301661350', 'A', '2028-04-12', 2, 'pvl1a01', '2019', 2, 1, 2, 1, 1, '2', 1, 1, 5000, 'fotos/1001.jpg', '2023-03-01 09:00:00');
INSERT INTO tb_motoqueiro (nr_matricula, nm_motoqueiro, cd_turno, id_logradouro, numero, id_bairro, nr_cep, id_cidade, ds_origem, ds_estado, nr_telefone, nr_celular, dt_nascimento, nm_pai, nm_mae, ds_email, ds_identidade, ds_orgao_emissor_rg, rg_dataexpedicao, nr_cpf, cd_localnascimento, nr_cnh, cd_categoria_cnh, dt_validade_cnh, cd_estado_civil, veiculoplaca, veiculo_ano, id_veiculomodelo, id_veiculocor, id_veiculoconservacao, id_veiculo_documentacao, id_veiculo_municipio, qt_colete, fl_servico_entrega, id_categoria, vl_limite_debito, fotopath, dt_cadastro) VALUES (1002, 'BENEDITO ALVES DA SILVA', 2, 4, '55', 3, '37990-110', 1, 'SERRA DO CALDEIRÃO', 'MG', '35211002', '991001002', '1990-09-03', NULL, 'ROSA ALVES DA SILVA', 'BENEDITO.SILVA@EXEMPLO.COM', 'MG-11.300.402', 'SSP/MG', '2008-01-15', '18609139034', 2, '99603082400', 'AB', '2027-09-03', 1, 'pvl2b02', '2021', 1, 2, 1, 1, 1, '1', 0, 1, 5000, 'fotos/1002.jpg', '2023-03-01 09:30:00');
INSERT INTO tb_motoqueiro (nr_matricula, nm_motoqueiro, cd_turno, id_logradouro, numero, id_bairro, nr_cep, id_cidade, ds_origem, ds_estado, nr_telefone, nr_celular, dt_nascimento, nm_pai, nm_mae, ds_email, ds_identidade, ds_orgao_emissor_rg, rg_dataexpedicao, nr_cpf, cd_localnascimento, nr_cnh, cd_categoria_cnh, dt_validade_cnh, cd_estado_civil, veiculoplaca, veiculo_ano, id_veiculomodelo, id_veiculocor, id_veiculoconservacao, id_veiculo_documentacao, id_veiculo_municipio, qt_colete, fl_servico_entrega, id_categoria, vl_limite_debito, fotopath, dt_cadastro) VALUES (1003, 'CLAUDIO MARCOS PEREIRA', 2, 7, '14', 4, '37990-130', 1, 'PORTO VELIM', 'MG', '35211003', '991001003', '1982-12-25', 'MARCOS PEREIRA', 'DALVA PEREIRA', 'CLAUDIO.PEREIRA@EXEMPLO.COM', 'MG-9.100.503', 'SSP/MG', '2000-07-07', '62819482112', 1, '99351819090', 'A', '2027-01-20', 2, 'pvl3c03', '2018', 3, 3, 2, 2, 1, '2', 1, 2, 3000, 'fotos/1003.jpg', '2023-06-10 14:00:00');
INSERT INTO tb_motoqueiro (nr_matricula, nm_motoqueiro, cd_turno, id_logradouro, numero, id_bairro, nr_cep, id_cidade, ds_origem, ds_estado, nr_telefone, nr_celular, dt_nascimento, nm_pai, nm_mae, ds_email, ds_identidade, ds_orgao_emissor_rg, rg_dataexpedicao, nr_cpf, cd_localnascimento, nr_cnh, cd_categoria_cnh, dt_validade_cnh, cd_estado_civil, veiculoplaca, veiculo_ano, id_veiculomodelo, id_veiculocor, id_veiculoconservacao, id_veiculo_documentacao, id_veiculo_municipio, qt_colete, fl_servico_entrega, id_categoria, vl_limite_debito, fotopath, dt_cadastro) VALUES (1004, 'DOUGLAS HENRIQUE COSTA', 1, 5, '301', 3, '37990-120', 1, 'VILA BRANDA', 'MG', '35211004', '991001004', '1995-02-17', 'HENRIQUE COSTA', 'MARTA COSTA', 'DOUGLAS.COSTA@EXEMPLO.COM', 'MG-15.400.604', 'SSP/MG', '2012-03-30', '93786579741', 3, '54323194870', 'A', '2029-02-17', 1, 'pvl4d04', '2022', 2, 4, 1, 1, 1, '1', 0, 1, 5000, 'fotos/1004.jpg', '2024-01-08 08:00:00');
INSERT INTO tb_motoqueiro (nr_matricula, nm_motoqueiro, cd_turno, id_logradouro, numero, id_bairro, nr_cep, id_cidade, ds_origem, ds_estado, nr_telefone, nr_celular, dt_nascimento, nm_pai, nm_mae, ds_email, ds_identidade, ds_orgao_emissor_rg, rg_dataexpedicao, nr_cpf, cd_localnascimento, nr_cnh, cd_categoria_cnh, dt_validade_cnh, cd_estado_civil, veiculoplaca, veiculo_ano, id_veiculomodelo, id_veiculocor, id_veiculoconservacao, id_veiculo_documentacao, id_veiculo_municipio, qt_colete, fl_servico_entrega, id_categoria, vl_limite_debito, fotopath, dt_cadastro) VALUES (1005, 'EDSON LUIZ NASCIMENTO', 4, 8, '640', 5, '37990-220', 1, 'PORTO VELIM', 'MG', '35211005', '991001005', '1978-06-30', 'LUIZ NASCIMENTO', 'CONCEIÇÃO NASCIMENTO', 'EDSON.NASCIMENTO@EXEMPLO.COM', 'MG-7.500.705', 'SSP/MG', '1997-11-11', '75749118606', 1, '25276018970', 'AB', '2027-06-30', 4, 'pvl5e05', '2017', 4, 1, 3, 1, 1, '2', 1, 4, 8000, 'fotos/1005.jpg', '2022-11-20 10:00:00');
INSERT INTO tb_motoqueiro (nr_matricula, nm_motoqueiro, cd_turno, id_logradouro, numero, id_bairro, nr_cep, id_cidade, ds_origem, ds_estado, nr_telefone, nr_celular, dt_nascimento, nm_pai, nm_mae, ds_email, ds_identidade, ds_orgao_emissor_rg, rg_dataexpedicao, nr_cpf, cd_localnascimento, nr_cnh, cd_categoria_cnh, dt_validade_cnh, cd_estado_civil, veiculoplaca, veiculo_ano, id_veiculomodelo, id_veiculocor, id_veiculoconservacao, id_veiculo_documentacao, id_veiculo_municipio, qt_colete, fl_servico_entrega, id_categoria, vl_limite_debito, fotopath, dt_cadastro) VALUES (1006, 'FABIO JUNIOR MENDES', 2, 6, '22', 6, '37990-210', 1, 'PORTO VELIM', 'MG', '35211006', '991001006', '1993-10-08', 'FABIO MENDES', 'IRENE MENDES', 'FABIO.MENDES@EXEMPLO.COM', 'MG-14.600.806', 'SSP/MG', '2011-04-04', '55597971115', 1, '47104974630', 'A', '2028-10-08', 5, 'pvl6f06', '2020', 1, 5, 2, 1, 1, '1', 0, 1, 5000, 'fotos/1006.jpg', '2024-05-15 15:00:00');
INSERT INTO tb_motoqueiro (nr_matricula, nm_motoqueiro, cd_turno, id_logradouro, numero, id_bairro, nr_cep, id_cidade, ds_origem, ds_estado, nr_telefone, nr_celular, dt_nascimento, nm_pai, nm_mae, ds_email, ds_identidade, ds_orgao_emissor_rg, rg_dataexpedicao, nr_cpf, cd_localnascimento, nr_cnh, cd_categoria_cnh, dt_validade_cnh, cd_estado_civil, veiculoplaca, veiculo_ano, id_veiculomodelo, id_veiculocor, id_veiculoconservacao, id_veiculo_documentacao, id_veiculo_municipio, qt_colete, fl_servico_entrega, id_categoria, vl_limite_debito, fotopath, dt_cadastro) VALUES (1007, 'GILBERTO SOARES LOPES', 1, 14, '9', 2, '37990-050', 1, 'VILA BRANDA', 'MG', '35211007', '991001007', '1988-01-21', 'SEBASTIAO LOPES', 'NAIR SOARES LOPES', 'GILBERTO.LOPES@EXEMPLO.COM', 'MG-12.700.907', 'SSP/MG', '2006-08-18', '50752917080', 3, '34236671250', 'A', '2026-08-01', 2, 'pvl7g07', '2016', 1, 2, 3, 2, 3, '1', 0, 2, 3000, 'fotos/1007.jpg', '2024-07-01 09:00:00');
INSERT INTO tb_motoqueiro (nr_matricula, nm_motoqueiro, cd_turno, id_logradouro, numero, id_bairro, nr_cep, id_cidade, ds_origem, ds_estado, nr_telefone, nr_celular, dt_nascimento, nm_pai, nm_mae, ds_email, ds_identidade, ds_orgao_emissor_rg, rg_dataexpedicao, nr_cpf, cd_localnascimento, nr_cnh, cd_categoria_cnh, dt_validade_cnh, cd_estado_civil, veiculoplaca, veiculo_ano, id_veiculomodelo, id_veiculocor, id_veiculoconservacao, id_veiculo_documentacao, id_veiculo_municipio, qt_colete, fl_servico_entrega, id_categoria, vl_limite_debito, fotopath, dt_cadastro) VALUES (1008, 'HELIO ROBERTO CAMPOS', 3, 10, '31', 8, '37990-310', 1, 'PORTO VELIM', 'MG', '35211008', '991001008', '1991-07-14', 'ROBERTO CAMPOS', 'VERA CAMPOS', 'HELIO.CAMPOS@EXEMPLO.COM', 'MG-13.800.108', 'SSP/MG', '2009-09-09', '76842684650', 1, '56321223300', 'A', '2028-07-14', 1, 'pvl8h08', '2023', 3, 4, 1, 1, 1, '1', 1, 3, 4000, 'fotos/1008.jpg', '2025-02-03 11:00:00');
INSERT INTO tb_motoqueiro (nr_matricula, nm_motoqueiro, cd_turno, id_logradouro, numero, id_bairro, nr_cep, id_cidade, ds_origem, ds_estado, nr_telefone, nr_celular, dt_nascimento, nm_pai, nm_mae, ds_email, ds_identidade, ds_orgao_emissor_rg, rg_dataexpedicao, nr_cpf, cd_localnascimento, nr_cnh, cd_categoria_cnh, dt_validade_cnh, cd_estado_civil, veiculoplaca, veiculo_ano, id_veiculomodelo, id_veiculocor, id_veiculoconservacao, id_veiculo_documentacao, id_veiculo_municipio, qt_colete, fl_servico_entrega, id_categoria, vl_limite_debito, fotopath, dt_cadastro) VALUES (1009, 'IVAN JOSE MARTINS', 3, 11, '402', 9, '37990-140', 1, 'SERRA DO CALDEIRÃO', 'MG', '35211009', '991001009', '1999-03-05', 'JOSE MARTINS', 'ELZA MARTINS', 'IVAN.MARTINS@EXEMPLO.COM', 'MG-18.900.209', 'SSP/MG', '2017-02-02', '07924402691', 2, '85995289070', 'A', '2029-03-05', 1, 'pvl9i09', '2024', 5, 3, 1, 1, 2, '1', 0, 3, 4000, 'fotos/1009.jpg', '2025-10-12 16:00:00');
INSERT INTO tb_motoqueiro (nr_matricula, nm_motoqueiro, cd_turno, id_logradouro, numero, id_bairro, nr_cep, id_cidade, ds_origem, ds_estado, nr_telefone, nr_celular, dt_nascimento, nm_pai, nm_mae, ds_email, ds_identidade, ds_orgao_emissor_rg, rg_dataexpedicao, nr_cpf, cd_localnascimento, nr_cnh, cd_categoria_cnh, dt_validade_cnh, cd_estado_civil, veiculoplaca, veiculo_ano, id_veiculomodelo, id_veiculocor, id_veiculoconservacao, id_veiculo_documentacao, id_veiculo_municipio, qt_colete, fl_servico_entrega, id_categoria, vl_limite_debito, fotopath, dt_cadastro) VALUES (1010, 'JAIR DONIZETE FARIA', 1, 2, '1500', 1, '37990-020', 1, 'PORTO VELIM', 'MG', '35211010', '991001010', '1986-11-19', 'DONIZETE FARIA', 'APARECIDA FARIA', 'JAIR.FARIA@EXEMPLO.COM', 'MG-10.000.310', 'SSP/MG', '2004-10-10', '78666617667', 1, '03137215940', 'A', '2027-11-19', 2, 'pvl0j10', '2015', 1, 1, 4, 3, 1, '1', 0, 1, 5000, NULL, '2026-04-20 09:00:00');
INSERT INTO tb_motoqueiro (nr_matricula, nm_motoqueiro, cd_turno, id_logradouro, numero, id_bairro, nr_cep, id_cidade, ds_origem, ds_estado, nr_telefone, nr_celular, dt_nascimento, nm_pai, nm_mae, ds_email, ds_identidade, ds_orgao_emissor_rg, rg_dataexpedicao, nr_cpf, cd_localnascimento, nr_cnh, cd_categoria_cnh, dt_validade_cnh, cd_estado_civil, veiculoplaca, veiculo_ano, id_veiculomodelo, id_veiculocor, id_veiculoconservacao, id_veiculo_documentacao, id_veiculo_municipio, qt_colete, fl_servico_entrega, id_categoria, vl_limite_debito, fotopath, dt_cadastro) VALUES (1011, 'LEANDRO AUGUSTO REIS', 1, 12, '88', 10, '37990-040', 1, 'VILA BRANDA', 'MG', '35211011', '991001011', '2000-05-27', 'AUGUSTO REIS', 'SILVANA REIS', 'LEANDRO.REIS@EXEMPLO.COM', 'MG-19.100.411', 'SSP/MG', '2018-06-06', '01092815945', 3, '01396245990', 'A', '2030-05-27', 1, 'pvl1l11', '2025', 2, 2, 1, 1, 3, '1', 0, 1, 5000, NULL, '2026-09-01 08:30:00');
INSERT INTO tb_motoqueiro (nr_matricula, nm_motoqueiro, cd_turno, id_logradouro, numero, id_bairro, nr_cep, id_cidade, ds_origem, ds_estado, nr_telefone, nr_celular, dt_nascimento, nm_pai, nm_mae, ds_email, ds_identidade, ds_orgao_emissor_rg, rg_dataexpedicao, nr_cpf, cd_localnascimento, nr_cnh, cd_categoria_cnh, dt_validade_cnh, cd_estado_civil, veiculoplaca, veiculo_ano, id_veiculomodelo, id_veiculocor, id_veiculoconservacao, id_veiculo_documentacao, id_veiculo_municipio, qt_colete, fl_servico_entrega, id_categoria, vl_limite_debito, fotopath, dt_cadastro, dt_saida, ds_saida) VALUES (1012, 'MAURICIO TADEU GOMES', 2, 9, '12', 7, '37990-300', 1, 'PORTO VELIM', 'MG', '35211012', '991001012', '1980-08-08', 'TADEU GOMES', 'LOURDES GOMES', 'MAURICIO.GOMES@EXEMPLO.COM', 'MG-8.200.512', 'SSP/MG', '1999-01-01', '57117777427', 1, '12154728000', 'A', '2025-08-08', 3, 'pvl2m12', '2012', 1, 1, 4, 2, 1, '1', 0, 1, 3000, 'fotos/1012.jpg', '2022-05-05 10:00:00', '2026-10-31 18:00:00', 'DEBITO EM ABERTO ACIMA DO LIMITE');

INSERT INTO TB_AGUARDA_VAGA (NOME_CANDIDATO, TELEFONE, CELULAR, ENDERECO, OBS, dt_cadastro) VALUES ('NELSON PEREIRA DUARTE', '35212020', '991002020', 'RUA DOS IPES, 40', 'TEM MOTO PROPRIA', '2026-12-02 10:30:00');
INSERT INTO TB_AGUARDA_VAGA (NOME_CANDIDATO, TELEFONE, CELULAR, ENDERECO, OBS, dt_cadastro) VALUES ('OTAVIO SANTANA', '35212121', NULL, 'RUA SANTA RITA, 15', 'SO TURNO DA NOITE', '2026-12-09 16:45:00');

-- ===================================================================== employees

INSERT INTO tb_funcionario (nm_funcionario, ds_funcao, nr_telefone, dt_admissao) VALUES ('ROSANGELA MARTINS', 'ATENDENTE', '35213001', '2021-03-01');
INSERT INTO tb_funcionario (nm_funcionario, ds_funcao, nr_telefone, dt_admissao) VALUES ('PAULO HENRIQUE DIAS', 'ATENDENTE', '35213002', '2022-08-15');
INSERT INTO tb_funcionario (nm_funcionario, ds_funcao, nr_telefone, dt_admissao) VALUES ('MARCOS VINICIUS LIMA', 'GERENTE', '35213003', '2019-01-10');
INSERT INTO tb_funcionario (nm_funcionario, ds_funcao, nr_telefone, dt_admissao) VALUES ('SONIA REGINA COSTA', 'SERVICOS GERAIS', '35213004', '2023-05-02');

-- ===================================================================== radios

-- 101, 102, 103, 105, 108 and 110 are rented out now, 113 is in repair, 114 is written off.
INSERT INTO tb_radio (cd_radio, NR_SERIAL, ds_modelo, id_status_radio, dt_cadastro) VALUES (101, 'ZR4410-0001', 'PORTATIL UHF', 2, '2022-01-10 09:00:00');
INSERT INTO tb_radio (cd_radio, NR_SERIAL, ds_modelo, id_status_radio, dt_cadastro) VALUES (102, 'ZR4410-0002', 'PORTATIL UHF', 2, '2022-01-10 09:00:00');
INSERT INTO tb_radio (cd_radio, NR_SERIAL, ds_modelo, id_status_radio, dt_cadastro) VALUES (103, 'ZR4410-0003', 'PORTATIL UHF', 2, '2022-01-10 09:00:00');
INSERT INTO tb_radio (cd_radio, NR_SERIAL, ds_modelo, id_status_radio, dt_cadastro) VALUES (104, 'ZR4410-0004', 'PORTATIL UHF', 5, '2022-01-10 09:00:00');
INSERT INTO tb_radio (cd_radio, NR_SERIAL, ds_modelo, id_status_radio, dt_cadastro) VALUES (105, 'ZR4410-0005', 'PORTATIL UHF', 2, '2022-01-10 09:00:00');
INSERT INTO tb_radio (cd_radio, NR_SERIAL, ds_modelo, id_status_radio, dt_cadastro) VALUES (106, 'ZR4410-0006', 'PORTATIL UHF', 5, '2022-01-10 09:00:00');
INSERT INTO tb_radio (cd_radio, NR_SERIAL, ds_modelo, id_status_radio, dt_cadastro) VALUES (107, 'ZR4410-0007', 'PORTATIL UHF', 5, '2022-01-10 09:00:00');
INSERT INTO tb_radio (cd_radio, NR_SERIAL, ds_modelo, id_status_radio, dt_cadastro) VALUES (108, 'ZR4410-0008', 'PORTATIL UHF', 2, '2022-01-10 09:00:00');
INSERT INTO tb_radio (cd_radio, NR_SERIAL, ds_modelo, id_status_radio, dt_cadastro) VALUES (109, 'ZR4410-0009', 'PORTATIL UHF', 1, '2023-06-01 09:00:00');
INSERT INTO tb_radio (cd_radio, NR_SERIAL, ds_modelo, id_status_radio, dt_cadastro) VALUES (110, 'ZR4410-0010', 'PORTATIL UHF', 2, '2023-06-01 09:00:00');
INSERT INTO tb_radio (cd_radio, NR_SERIAL, ds_modelo, id_status_radio, dt_cadastro) VALUES (111, 'ZR5520-0011', 'PORTATIL VHF', 1, '2024-03-15 09:00:00');
INSERT INTO tb_radio (cd_radio, NR_SERIAL, ds_modelo, id_status_radio, dt_cadastro) VALUES (112, 'ZR5520-0012', 'PORTATIL VHF', 5, '2024-03-15 09:00:00');
INSERT INTO tb_radio (cd_radio, NR_SERIAL, ds_modelo, id_status_radio, dt_cadastro) VALUES (113, 'ZR5520-0013', 'PORTATIL VHF', 3, '2024-03-15 09:00:00');
INSERT INTO tb_radio (cd_radio, NR_SERIAL, ds_modelo, id_status_radio, dt_cadastro, dt_baixa) VALUES (114, 'ZR5520-0014', 'PORTATIL VHF', 5, '2024-03-15 09:00:00', '2026-09-30 17:00:00');
INSERT INTO tb_radio (cd_radio, NR_SERIAL, ds_modelo, id_status_radio, dt_cadastro) VALUES (115, 'ZR5520-0015', 'PORTATIL VHF', 1, '2025-11-20 09:00:00');

INSERT INTO tb_Radio_Parceiro (radio, ParceiroDia, Parceironoite) VALUES ('101', '1010', '1001');
INSERT INTO tb_Radio_Parceiro (radio, ParceiroDia, Parceironoite) VALUES ('102', '1011', '1002');
INSERT INTO tb_Radio_Parceiro (radio, ParceiroDia, Parceironoite) VALUES ('103', '', '1003');
INSERT INTO tb_Radio_Parceiro (radio, ParceiroDia, Parceironoite) VALUES ('104', '1004', '');
INSERT INTO tb_Radio_Parceiro (radio, ParceiroDia, Parceironoite) VALUES ('105', '1005', '1005');
INSERT INTO tb_Radio_Parceiro (radio, ParceiroDia, Parceironoite) VALUES ('106', '1007', '');
INSERT INTO tb_Radio_Parceiro (radio, ParceiroDia, Parceironoite) VALUES ('108', '', '1006');

-- ===================================================================== the register of 2026-12-20

INSERT INTO tb_abertura_caixa (id_abertura_caixa, dt_abertura, cd_usuario, dt_fechamento) VALUES (1, '2026-12-20 06:58:00', NULL, '2026-12-21 06:55:00');

-- Rentals during that register: 1 to 3 returned the same day, 4 to 9 still open.
INSERT INTO tb_locacao_radio (id_locacao, cd_radio, nr_matricula, dt_locacao, id_categoria_locacao, valor_locacao, pg_retirada, id_status_radio, dt_devolucao, pg_devolucao) VALUES (1, 104, 1004, '2026-12-20 07:05:00', 1, 1500, 1000, 5, '2026-12-20 18:50:00', 500);
INSERT INTO tb_locacao_radio (id_locacao, cd_radio, nr_matricula, dt_locacao, id_categoria_locacao, valor_locacao, pg_retirada, id_status_radio, dt_devolucao, pg_devolucao) VALUES (2, 106, 1007, '2026-12-20 07:20:00', 1, 1000, 0, 5, '2026-12-20 19:05:00', 1000);
INSERT INTO tb_locacao_radio (id_locacao, cd_radio, nr_matricula, dt_locacao, id_categoria_locacao, valor_locacao, pg_retirada, id_status_radio, dt_devolucao, pg_devolucao) VALUES (3, 107, 1009, '2026-12-20 08:00:00', 1, 1800, 1800, 5, '2026-12-20 16:30:00', 0);
INSERT INTO tb_locacao_radio (id_locacao, cd_radio, nr_matricula, dt_locacao, id_categoria_locacao, valor_locacao, pg_retirada, id_status_radio) VALUES (4, 101, 1001, '2026-12-20 19:10:00', 1, 1500, 1500, 2);
INSERT INTO tb_locacao_radio (id_locacao, cd_radio, nr_matricula, dt_locacao, id_categoria_locacao, valor_locacao, pg_retirada, id_status_radio) VALUES (5, 102, 1002, '2026-12-20 19:15:00', 1, 1500, 0, 2);
INSERT INTO tb_locacao_radio (id_locacao, cd_radio, nr_matricula, dt_locacao, id_categoria_locacao, valor_locacao, pg_retirada, id_status_radio) VALUES (6, 103, 1003, '2026-12-20 19:20:00', 1, 1000, 500, 2);
INSERT INTO tb_locacao_radio (id_locacao, cd_radio, nr_matricula, dt_locacao, id_categoria_locacao, valor_locacao, pg_retirada, id_status_radio) VALUES (7, 105, 1005, '2026-12-20 19:40:00', 1, 0, 1000, 2);
INSERT INTO tb_locacao_radio (id_locacao, cd_radio, nr_matricula, dt_locacao, id_categoria_locacao, valor_locacao, pg_retirada, id_status_radio) VALUES (8, 108, 1006, '2026-12-20 20:05:00', 1, 1500, 2000, 2);
INSERT INTO tb_locacao_radio (id_locacao, cd_radio, nr_matricula, dt_locacao, id_categoria_locacao, valor_locacao, pg_retirada, id_status_radio) VALUES (9, 110, 1008, '2026-12-20 21:30:00', 1, 1800, 1800, 2);

-- Rider account: the monthly fee of December for the riders then active, then the
-- movements of each rental (debit of the daily fee, credit of the payment) and return.
INSERT INTO tb_movimento_motoqueiro (nr_matricula, id_locacao, fl_credito, vl_movimento, id_tipo_movimento, dt_movimento) VALUES (1001, NULL, 0, 3000, 3, '2026-12-01 08:00:00');
INSERT INTO tb_movimento_motoqueiro (nr_matricula, id_locacao, fl_credito, vl_movimento, id_tipo_movimento, dt_movimento) VALUES (1002, NULL, 0, 3000, 3, '2026-12-01 08:00:00');
INSERT INTO tb_movimento_motoqueiro (nr_matricula, id_locacao, fl_credito, vl_movimento, id_tipo_movimento, dt_movimento) VALUES (1003, NULL, 0, 3000, 3, '2026-12-01 08:00:00');
INSERT INTO tb_movimento_motoqueiro (nr_matricula, id_locacao, fl_credito, vl_movimento, id_tipo_movimento, dt_movimento) VALUES (1004, NULL, 0, 3000, 3, '2026-12-01 08:00:00');
INSERT INTO tb_movimento_motoqueiro (nr_matricula, id_locacao, fl_credito, vl_movimento, id_tipo_movimento, dt_movimento) VALUES (1005, NULL, 0, 3000, 3, '2026-12-01 08:00:00');
INSERT INTO tb_movimento_motoqueiro (nr_matricula, id_locacao, fl_credito, vl_movimento, id_tipo_movimento, dt_movimento) VALUES (1006, NULL, 0, 3000, 3, '2026-12-01 08:00:00');
INSERT INTO tb_movimento_motoqueiro (nr_matricula, id_locacao, fl_credito, vl_movimento, id_tipo_movimento, dt_movimento) VALUES (1007, NULL, 0, 3000, 3, '2026-12-01 08:00:00');
INSERT INTO tb_movimento_motoqueiro (nr_matricula, id_locacao, fl_credito, vl_movimento, id_tipo_movimento, dt_movimento) VALUES (1008, NULL, 0, 3000, 3, '2026-12-01 08:00:00');
INSERT INTO tb_movimento_motoqueiro (nr_matricula, id_locacao, fl_credito, vl_movimento, id_tipo_movimento, dt_movimento) VALUES (1009, NULL, 0, 3000, 3, '2026-12-01 08:00:00');
INSERT INTO tb_movimento_motoqueiro (nr_matricula, id_locacao, fl_credito, vl_movimento, id_tipo_movimento, dt_movimento) VALUES (1010, NULL, 0, 3000, 3, '2026-12-01 08:00:00');
INSERT INTO tb_movimento_motoqueiro (nr_matricula, id_locacao, fl_credito, vl_movimento, id_tipo_movimento, dt_movimento) VALUES (1011, NULL, 0, 3000, 3, '2026-12-01 08:00:00');
INSERT INTO tb_movimento_motoqueiro (nr_matricula, id_locacao, fl_credito, vl_movimento, id_tipo_movimento, dt_movimento) VALUES (1003, NULL, 1, 2000, 7, '2026-12-10 14:20:00');
INSERT INTO tb_movimento_motoqueiro (nr_matricula, id_locacao, fl_credito, vl_movimento, id_tipo_movimento, dt_movimento) VALUES (1004, 1, 0, 1500, 1, '2026-12-20 07:05:00');
INSERT INTO tb_movimento_motoqueiro (nr_matricula, id_locacao, fl_credito, vl_movimento, id_tipo_movimento, dt_movimento) VALUES (1004, 1, 1, 1000, 1, '2026-12-20 07:05:00');
INSERT INTO tb_movimento_motoqueiro (nr_matricula, id_locacao, fl_credito, vl_movimento, id_tipo_movimento, dt_movimento) VALUES (1007, 2, 0, 1000, 1, '2026-12-20 07:20:00');
INSERT INTO tb_movimento_motoqueiro (nr_matricula, id_locacao, fl_credito, vl_movimento, id_tipo_movimento, dt_movimento) VALUES (1009, 3, 0, 1800, 1, '2026-12-20 08:00:00');
INSERT INTO tb_movimento_motoqueiro (nr_matricula, id_locacao, fl_credito, vl_movimento, id_tipo_movimento, dt_movimento) VALUES (1009, 3, 1, 1800, 1, '2026-12-20 08:00:00');
INSERT INTO tb_movimento_motoqueiro (nr_matricula, id_locacao, fl_credito, vl_movimento, id_tipo_movimento, dt_movimento) VALUES (1009, 3, 1, 0, 1, '2026-12-20 16:30:00');
INSERT INTO tb_movimento_motoqueiro (nr_matricula, id_locacao, fl_credito, vl_movimento, id_tipo_movimento, dt_movimento) VALUES (1004, 1, 1, 500, 1, '2026-12-20 18:50:00');
INSERT INTO tb_movimento_motoqueiro (nr_matricula, id_locacao, fl_credito, vl_movimento, id_tipo_movimento, dt_movimento) VALUES (1007, 2, 1, 1000, 1, '2026-12-20 19:05:00');
INSERT INTO tb_movimento_motoqueiro (nr_matricula, id_locacao, fl_credito, vl_movimento, id_tipo_movimento, dt_movimento) VALUES (1001, 4, 0, 1500, 1, '2026-12-20 19:10:00');
INSERT INTO tb_movimento_motoqueiro (nr_matricula, id_locacao, fl_credito, vl_movimento, id_tipo_movimento, dt_movimento) VALUES (1001, 4, 1, 1500, 1, '2026-12-20 19:10:00');
INSERT INTO tb_movimento_motoqueiro (nr_matricula, id_locacao, fl_credito, vl_movimento, id_tipo_movimento, dt_movimento) VALUES (1002, 5, 0, 1500, 1, '2026-12-20 19:15:00');
INSERT INTO tb_movimento_motoqueiro (nr_matricula, id_locacao, fl_credito, vl_movimento, id_tipo_movimento, dt_movimento) VALUES (1003, 6, 0, 1000, 1, '2026-12-20 19:20:00');
INSERT INTO tb_movimento_motoqueiro (nr_matricula, id_locacao, fl_credito, vl_movimento, id_tipo_movimento, dt_movimento) VALUES (1003, 6, 1, 500, 1, '2026-12-20 19:20:00');
INSERT INTO tb_movimento_motoqueiro (nr_matricula, id_locacao, fl_credito, vl_movimento, id_tipo_movimento, dt_movimento) VALUES (1005, 7, 1, 1000, 1, '2026-12-20 19:40:00');
INSERT INTO tb_movimento_motoqueiro (nr_matricula, id_locacao, fl_credito, vl_movimento, id_tipo_movimento, dt_movimento) VALUES (1006, 8, 0, 1500, 1, '2026-12-20 20:05:00');
INSERT INTO tb_movimento_motoqueiro (nr_matricula, id_locacao, fl_credito, vl_movimento, id_tipo_movimento, dt_movimento) VALUES (1006, 8, 1, 2000, 1, '2026-12-20 20:05:00');
INSERT INTO tb_movimento_motoqueiro (nr_matricula, id_locacao, fl_credito, vl_movimento, id_tipo_movimento, dt_movimento) VALUES (1008, 9, 0, 1800, 1, '2026-12-20 21:30:00');
INSERT INTO tb_movimento_motoqueiro (nr_matricula, id_locacao, fl_credito, vl_movimento, id_tipo_movimento, dt_movimento) VALUES (1008, 9, 1, 1800, 1, '2026-12-20 21:30:00');
INSERT INTO tb_movimento_motoqueiro (nr_matricula, id_locacao, fl_credito, vl_movimento, id_tipo_movimento, dt_movimento) VALUES (1002, NULL, 1, 2000, 1, '2026-12-20 22:10:00');

-- Ordinary expense types (the fixed types 1 to 5 come with the schema).
INSERT INTO tb_tipo_lancamento (id_tipo_lancamento, DS_TIPO_LANCAMENTO, fl_receita) VALUES (6, 'COMBUSTIVEL', 0);
INSERT INTO tb_tipo_lancamento (id_tipo_lancamento, DS_TIPO_LANCAMENTO, fl_receita) VALUES (7, 'MATERIAL DE ESCRITORIO', 0);
INSERT INTO tb_tipo_lancamento (id_tipo_lancamento, DS_TIPO_LANCAMENTO, fl_receita) VALUES (8, 'LANCHE', 0);
INSERT INTO tb_tipo_lancamento (id_tipo_lancamento, DS_TIPO_LANCAMENTO, fl_receita) VALUES (9, 'MANUTENCAO DE RADIO', 0);
INSERT INTO tb_tipo_lancamento (id_tipo_lancamento, DS_TIPO_LANCAMENTO, fl_receita) VALUES (10, 'DESPESAS DIVERSAS', 0);

-- Cash movements of the register: payments taken at rental (1) and return (2), one petty
-- receipt (3) and three expenses. Receipts 131,00, expenses 55,50.
INSERT INTO tb_movimento_caixa (id_abertura_caixa, id_tipo_lancamento, vl_lancamento, nr_matricula, dt_lancamento) VALUES (1, 1, 1000, 1004, '2026-12-20 07:05:00');
INSERT INTO tb_movimento_caixa (id_abertura_caixa, id_tipo_lancamento, vl_lancamento, nr_matricula, dt_lancamento) VALUES (1, 1, 1800, 1009, '2026-12-20 08:00:00');
INSERT INTO tb_movimento_caixa (id_abertura_caixa, id_tipo_lancamento, vl_lancamento, nr_matricula, dt_lancamento) VALUES (1, 6, 3500, NULL, '2026-12-20 10:15:00');
INSERT INTO tb_movimento_caixa (id_abertura_caixa, id_tipo_lancamento, vl_lancamento, nr_matricula, dt_lancamento) VALUES (1, 7, 850, NULL, '2026-12-20 11:00:00');
INSERT INTO tb_movimento_caixa (id_abertura_caixa, id_tipo_lancamento, vl_lancamento, nr_matricula, dt_lancamento) VALUES (1, 8, 1200, NULL, '2026-12-20 15:30:00');
INSERT INTO tb_movimento_caixa (id_abertura_caixa, id_tipo_lancamento, vl_lancamento, nr_matricula, dt_lancamento) VALUES (1, 2, 500, 1004, '2026-12-20 18:50:00');
INSERT INTO tb_movimento_caixa (id_abertura_caixa, id_tipo_lancamento, vl_lancamento, nr_matricula, dt_lancamento) VALUES (1, 2, 1000, 1007, '2026-12-20 19:05:00');
INSERT INTO tb_movimento_caixa (id_abertura_caixa, id_tipo_lancamento, vl_lancamento, nr_matricula, dt_lancamento) VALUES (1, 1, 1500, 1001, '2026-12-20 19:10:00');
INSERT INTO tb_movimento_caixa (id_abertura_caixa, id_tipo_lancamento, vl_lancamento, nr_matricula, dt_lancamento) VALUES (1, 1, 500, 1003, '2026-12-20 19:20:00');
INSERT INTO tb_movimento_caixa (id_abertura_caixa, id_tipo_lancamento, vl_lancamento, nr_matricula, dt_lancamento) VALUES (1, 1, 1000, 1005, '2026-12-20 19:40:00');
INSERT INTO tb_movimento_caixa (id_abertura_caixa, id_tipo_lancamento, vl_lancamento, nr_matricula, dt_lancamento) VALUES (1, 1, 2000, 1006, '2026-12-20 20:05:00');
INSERT INTO tb_movimento_caixa (id_abertura_caixa, id_tipo_lancamento, vl_lancamento, nr_matricula, dt_lancamento) VALUES (1, 1, 1800, 1008, '2026-12-20 21:30:00');
INSERT INTO tb_movimento_caixa (id_abertura_caixa, id_tipo_lancamento, vl_lancamento, nr_matricula, dt_lancamento) VALUES (1, 3, 2000, 1002, '2026-12-20 22:10:00');

INSERT INTO tb_fechamento_caixa (id_abertura_caixa, dt_fechamento, id_status_fechamento_caixa, vl_total_receitas, vl_total_despesas) VALUES (1, '2026-12-21 06:55:00', 1, 13100, 5550);

-- ===================================================================== orders

INSERT INTO pedido (telefone, solicitante, id_logradouro, numero, complemento, antiga, id_bairro, id_destino, id_trajeto, valor, id_motoqueiro, id_categoria, obs, datacad) VALUES (35210101, 'MARIA APARECIDA DOS SANTOS', 1, '120', 'CASA', NULL, 1, 2, 2, 700, '1004', 1, NULL, '2026-12-18 09:12:00');
INSERT INTO pedido (telefone, solicitante, id_logradouro, numero, complemento, antiga, id_bairro, id_destino, id_trajeto, valor, id_motoqueiro, id_categoria, obs, datacad) VALUES (35216677, 'SETOR DE COMPRAS', 9, '500', 'GALPAO 1', NULL, 7, 1, 16, 1800, '1009', 2, 'LEVAR ENVELOPE AO BANCO', '2026-12-20 08:25:00');
INSERT INTO pedido (telefone, solicitante, id_logradouro, numero, complemento, antiga, id_bairro, id_destino, id_trajeto, valor, id_motoqueiro, id_categoria, obs, datacad) VALUES (35210101, 'MARIA APARECIDA DOS SANTOS', 1, '120', 'CASA', NULL, 1, 4, 4, 900, '1004', 1, NULL, '2026-12-20 09:40:00');
INSERT INTO pedido (telefone, solicitante, id_logradouro, numero, complemento, antiga, id_bairro, id_destino, id_trajeto, valor, id_motoqueiro, id_categoria, obs, datacad) VALUES (35210202, 'PADARIA PAO QUENTE', 14, '45', NULL, NULL, 2, 1, 7, 700, '1007', 2, 'ENTREGA DE PAES', '2026-12-20 10:05:00');
INSERT INTO pedido (telefone, solicitante, id_logradouro, numero, complemento, antiga, id_bairro, id_destino, id_trajeto, valor, id_motoqueiro, id_categoria, obs, datacad) VALUES (35213344, 'PASSAGEIRO', 12, 'S/N', NULL, NULL, 10, 9, 13, 900, '1004', 4, 'AGUARDA NO ORELHAO', '2026-12-20 13:30:00');
INSERT INTO pedido (telefone, solicitante, id_logradouro, numero, complemento, antiga, id_bairro, id_destino, id_trajeto, valor, id_motoqueiro, id_categoria, obs, datacad) VALUES (99871234, 'JOAO BATISTA FERREIRA', 4, '310', 'APTO 12', NULL, 3, 10, 9, 900, '1007', 3, NULL, '2026-12-20 17:45:00');
INSERT INTO pedido (telefone, solicitante, id_logradouro, numero, complemento, antiga, id_bairro, id_destino, id_trajeto, valor, id_motoqueiro, id_categoria, obs, datacad) VALUES (35210101, 'JOSE (NETO)', 3, '210', NULL, NULL, 1, 1, 1, 500, '1001', 1, 'BUSCAR NA PORTA DA LOJA', '2026-12-20 19:55:00');
INSERT INTO pedido (telefone, solicitante, id_logradouro, numero, complemento, antiga, id_bairro, id_destino, id_trajeto, valor, id_motoqueiro, id_categoria, obs, datacad) VALUES (98765432, 'CARLOS EDUARDO PRADO', 6, '15', NULL, NULL, 6, 8, 11, 1200, '1006', 3, NULL, '2026-12-20 21:10:00');
INSERT INTO pedido (telefone, solicitante, id_logradouro, numero, complemento, antiga, id_bairro, id_destino, id_trajeto, valor, id_motoqueiro, id_categoria, obs, datacad) VALUES (35218899, 'RECEPCAO DO HOTEL', 10, '77', NULL, NULL, 8, 10, NULL, 1200, '1008', 2, 'HOSPEDE COM MALA', '2026-12-20 23:35:00');
INSERT INTO pedido (telefone, solicitante, id_logradouro, numero, complemento, antiga, id_bairro, id_destino, id_trajeto, valor, id_motoqueiro, id_categoria, obs, datacad) VALUES (35214455, 'ANA LUCIA MOREIRA', 5, '88', NULL, 'CASA 3', 4, 1, NULL, 1100, '1003', 1, NULL, '2026-12-21 02:20:00');

-- ===================================================================== identities

-- zelvora: reset-identity cidade id_cidade
-- zelvora: reset-identity bairro id_bairro
-- zelvora: reset-identity logradouro id_logradouro
-- zelvora: reset-identity categoria_valor id_categoria_valor
-- zelvora: reset-identity trajeto2009 id_trajeto
-- zelvora: reset-identity Estado_civil id_estadocivil
-- zelvora: reset-identity veiculo_cor id_cor
-- zelvora: reset-identity veiculo_modelo id_modelo
-- zelvora: reset-identity veiculo_Conservacao id_conservacao
-- zelvora: reset-identity veiculo_documentacao id_documentacao
-- zelvora: reset-identity Tb_categoria_diaria id_categoria
-- zelvora: reset-identity tb_abertura_caixa id_abertura_caixa
-- zelvora: reset-identity tb_locacao_radio id_locacao
