-- Zelvora Moto-Taxi 24:00 - rider numbers, version 8.
--
-- A rider number is a number: "0042", "042" and "42" all name rider 42. The rider look-up
-- compares nr_matricula with the number typed (an integer, through the unique index of
-- tb_motoqueiro), so a rider below 1000 is found like any other. matricula is the number as
-- riders know it, four digits ("0042"): the grids show it and the rider search matches a typed
-- prefix against it. The index of the former text comparison serves nothing any more.

DROP INDEX ix_motoqueiro_matricula_texto;

DROP VIEW VW_CAD_MOTOQUEIRO;

-- Riders as the rental screens look them up: nr_matricula = :numero, matricula LIKE :prefixo.
-- Active riders: dt_saida IS NULL.
CREATE VIEW VW_CAD_MOTOQUEIRO AS
SELECT {{MATRICULA_TEXT(m.nr_matricula)}} AS matricula,
       m.nm_motoqueiro AS nome,
       t.ds_turno AS TURNO,
       cd.ds_Categoria AS Diaria,
       cd.Vl_Categoria AS Vl_Categoria,
       m.vl_limite_debito AS LIMITE_DEBITO,
       m.dt_saida AS dt_saida,
       m.nr_matricula AS nr_matricula
FROM tb_motoqueiro m
LEFT JOIN tb_Turno t ON t.id_turno = m.cd_turno
LEFT JOIN Tb_categoria_diaria cd ON cd.id_categoria = m.id_categoria;
