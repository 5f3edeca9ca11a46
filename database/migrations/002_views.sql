-- Zelvora Moto-Taxi 24:00 - views, version 2.
--
-- Each view returns the columns its screens read, under the names they read them by.
-- Amounts come out as stored: whole cents. Neighbourhood, city and street ids that a row holds
-- as 0 (nothing chosen) find no row and give empty names, hence the LEFT JOINs.

-- The customer card, looked up by telephone: fone = :telefone.
-- The neighbourhood, city and postcode fall back to those of the customer's street, and the
-- ids returned are those of the rows actually found. CHAMADAS counts the orders of the telephone.
CREATE VIEW VW_CONSULTA_CLIENTE_TEL AS
SELECT c.telefone AS fone,
       c.nome AS nome,
       l.logradouro AS logradouro,
       l.nome_logradouro AS nome_logradouro,
       c.numero AS numero,
       c.complemento AS complemento,
       c.antiga AS antiga,
       COALESCE(b.bairro, bl.bairro) AS bairro,
       COALESCE(ci.Cidade, cl.Cidade) AS cidade,
       COALESCE(c.cep, l.cep) AS cep,
       COALESCE(c.uf, ci.Uf, cl.Uf) AS uf,
       ct.Categoria_telefone AS categoria_telefone,
       COALESCE(b.ponto, bl.ponto) AS PONTO,
       (SELECT COUNT(*) FROM pedido p WHERE p.telefone = c.telefone) AS CHAMADAS,
       c.referencia AS ponto_Referencia,
       c.id_logradouro AS id_logradouro,
       COALESCE(b.id_bairro, bl.id_bairro) AS id_bairro,
       c.id_categoria AS id_categoria,
       COALESCE(ci.id_cidade, cl.id_cidade) AS id_cidade,
       c.id_cliente AS id_cliente
FROM cliente c
LEFT JOIN logradouro l ON l.id_logradouro = c.id_logradouro
LEFT JOIN bairro b ON b.id_bairro = c.id_bairro
LEFT JOIN bairro bl ON bl.id_bairro = l.id_bairro
LEFT JOIN cidade ci ON ci.id_cidade = c.id_cidade
LEFT JOIN cidade cl ON cl.id_cidade = l.id_cidade
LEFT JOIN categoria_telefone ct ON ct.id_categoria = c.id_categoria;

-- The customer lists and searches of the customer register, in the column order of its grids.
-- endereco is the street name followed by ", " and the house number.
CREATE VIEW vw_cliente_2008 AS
SELECT c.telefone AS TELEFONE,
       c.nome AS NOME,
       COALESCE(l.nome_logradouro, '')
           || CASE WHEN COALESCE(c.numero, '') = '' THEN '' ELSE ', ' || c.numero END AS endereco,
       c.antiga AS ANTIGA,
       COALESCE(b.bairro, bl.bairro) AS BAIRRO,
       COALESCE(ci.Cidade, cl.Cidade) AS CIDADE,
       COALESCE(c.cep, l.cep) AS CEP,
       ct.Categoria_telefone AS CATEGORIA_TELEFONE,
       u.usuario AS USUARIO,
       c.datacad AS DATACAD,
       c.referencia AS REFERENCIA,
       c.id_cliente AS ID_CLIENTE
FROM cliente c
LEFT JOIN logradouro l ON l.id_logradouro = c.id_logradouro
LEFT JOIN bairro b ON b.id_bairro = c.id_bairro
LEFT JOIN bairro bl ON bl.id_bairro = l.id_bairro
LEFT JOIN cidade ci ON ci.id_cidade = c.id_cidade
LEFT JOIN cidade cl ON cl.id_cidade = l.id_cidade
LEFT JOIN categoria_telefone ct ON ct.id_categoria = c.id_categoria
LEFT JOIN usuario u ON u.id_usuario = c.id_usuario;

-- The last orders of one telephone (main window): telefone = :telefone ORDER BY id_pedido DESC.
-- telefone is an integer: compare it with "=", not with LIKE.
CREATE VIEW VW_PEDIDO_NEW AS
SELECT p.id_pedido AS id_pedido,
       p.telefone AS telefone,
       p.id_motoqueiro AS ID_MOTOQUEIRO,
       p.solicitante AS SOLICITANTE,
       p.valor AS VALOR,
       u.usuario AS USUARIO,
       p.datacad AS Data,
       p.obs AS OBS
FROM pedido p
LEFT JOIN usuario u ON u.id_usuario = p.id_usuario;

-- The order follow-up grid. Endereco is the pick-up street, number and complement, BAIRRO the
-- destination neighbourhood, id_categoria the caller's telephone category (row colour).
CREATE VIEW VW_Consulta_Pedido AS
SELECT p.id_pedido AS ID_PEDIDO,
       p.telefone AS TELEFONE,
       p.solicitante AS SOLICITANTE,
       COALESCE(l.nome_logradouro, '')
           || CASE WHEN COALESCE(p.numero, '') = '' THEN '' ELSE ', ' || p.numero END
           || CASE WHEN COALESCE(p.complemento, '') = '' THEN '' ELSE ' - ' || p.complemento END AS Endereco,
       p.antiga AS ANTIGA,
       bd.bairro AS BAIRRO,
       t.trajeto AS TRAJETO,
       p.valor AS VALOR,
       ct.Categoria_telefone AS CATEGORIA_TELEFONE,
       u.usuario AS USUARIO,
       p.datacad AS Data,
       p.obs AS OBS,
       p.id_motoqueiro AS ID_MOTOQUEIRO,
       p.id_categoria AS id_categoria
FROM pedido p
LEFT JOIN logradouro l ON l.id_logradouro = p.id_logradouro
LEFT JOIN bairro bd ON bd.id_bairro = p.id_destino
LEFT JOIN trajeto2009 t ON t.id_trajeto = p.id_trajeto
LEFT JOIN categoria_telefone ct ON ct.id_categoria = p.id_categoria
LEFT JOIN usuario u ON u.id_usuario = p.id_usuario;

-- The open cash registers (dt_fechamento empty) with the operator who opened each one.
-- The screens read them newest first: ORDER BY id_abertura_caixa DESC.
CREATE VIEW vw_caixa_aberto AS
SELECT a.id_abertura_caixa AS id_abertura_caixa,
       a.dt_abertura AS dt_abertura,
       a.cd_usuario AS cd_usuario,
       a.dt_fechamento AS dt_fechamento,
       u.usuario AS usuario,
       u.Nm_usuario AS nm_usuario
FROM tb_abertura_caixa a
LEFT JOIN usuario u ON u.id_usuario = a.cd_usuario
WHERE a.dt_fechamento IS NULL;

-- Riders as the rental screens look them up. matricula is the rider number as TEXT, so that
-- both "matricula = :texto" and "matricula LIKE :prefixo" work on either engine.
-- Active riders: dt_saida IS NULL.
CREATE VIEW VW_CAD_MOTOQUEIRO AS
SELECT CAST(m.nr_matricula AS VARCHAR(10)) AS matricula,
       m.nm_motoqueiro AS nome,
       t.ds_turno AS TURNO,
       cd.ds_Categoria AS Diaria,
       cd.Vl_Categoria AS Vl_Categoria,
       m.vl_limite_debito AS LIMITE_DEBITO,
       m.dt_saida AS dt_saida
FROM tb_motoqueiro m
LEFT JOIN tb_Turno t ON t.id_turno = m.cd_turno
LEFT JOIN Tb_categoria_diaria cd ON cd.id_categoria = m.id_categoria;

-- One rider's register card, loaded by number: NR_matricula = :matricula (an integer).
-- Riders who left are included. FL_SERVICO_ENTREGA is shown as 'SIM' or 'NAO'.
CREATE VIEW vw_motoqueiro AS
SELECT m.nr_matricula AS NR_matricula,
       m.nm_motoqueiro AS NM_MOTOQUEIRO,
       l.nome_logradouro AS NOME_LOGRADOURO,
       m.numero AS NUMERO,
       b.bairro AS BAIRRO,
       ci.Cidade AS Cidade,
       COALESCE(m.ds_estado, ci.Uf) AS Uf,
       m.nr_cep AS nr_cep,
       t.ds_turno AS TURNO,
       m.nr_telefone AS nr_Telefone,
       m.nr_celular AS NR_Celular,
       ec.estadocivil AS estadocivil,
       m.ds_email AS Ds_Email,
       m.nm_pai AS NM_PAI,
       m.nm_mae AS NM_MAE,
       m.ds_identidade AS Ds_Identidade,
       m.ds_orgao_emissor_rg AS Ds_Orgao_Emissor_RG,
       m.rg_dataexpedicao AS Rg_dataexpedicao,
       m.nr_cpf AS NR_CPF,
       m.dt_nascimento AS Dt_Nascimento,
       m.veiculoplaca AS placa,
       vc.cor AS Cor,
       m.veiculo_ano AS VEICULO_ANO,
       vm.modelo AS MODELO,
       vs.conservacao AS CONSERVACAO,
       vd.documentacao AS DOCUMENTACAO,
       m.nr_cnh AS NR_CNH,
       m.cd_categoria_cnh AS CD_CATEGORIA_CNH,
       m.dt_validade_cnh AS DT_VALIDADE_CNH,
       CASE WHEN m.fl_servico_entrega = 1 THEN 'SIM' ELSE 'NAO' END AS FL_SERVICO_ENTREGA,
       m.qt_colete AS QT_COLETE,
       m.vl_limite_debito AS VL_LIMITE_DEBITO,
       cd.ds_Categoria AS DS_CATEGORIA
FROM tb_motoqueiro m
LEFT JOIN logradouro l ON l.id_logradouro = m.id_logradouro
LEFT JOIN bairro b ON b.id_bairro = m.id_bairro
LEFT JOIN cidade ci ON ci.id_cidade = m.id_cidade
LEFT JOIN tb_Turno t ON t.id_turno = m.cd_turno
LEFT JOIN Estado_civil ec ON ec.id_estadocivil = m.cd_estado_civil
LEFT JOIN veiculo_cor vc ON vc.id_cor = m.id_veiculocor
LEFT JOIN veiculo_modelo vm ON vm.id_modelo = m.id_veiculomodelo
LEFT JOIN veiculo_Conservacao vs ON vs.id_conservacao = m.id_veiculoconservacao
LEFT JOIN veiculo_documentacao vd ON vd.id_documentacao = m.id_veiculo_documentacao
LEFT JOIN Tb_categoria_diaria cd ON cd.id_categoria = m.id_categoria;

-- Routes with the day and night fares and the description of their fare category.
CREATE VIEW VW_TRAJETO AS
SELECT t.id_trajeto AS id_trajeto,
       t.trajeto AS TRAJETO,
       cv.valorDia AS VALORDIA,
       cv.valorNoite AS VALORNOITE,
       cv.Descricao AS DESCRICAO,
       t.id_categoria_valor AS id_categoria_valor
FROM trajeto2009 t
LEFT JOIN categoria_valor cv ON cv.id_categoria_valor = t.id_categoria_valor;
