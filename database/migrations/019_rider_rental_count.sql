-- Zelvora Moto-Taxi 24:00 - the number of each rider's rentals, version 19.
--
-- How many rentals a rider ever had is kept in tb_total_locacao_motoqueiro, so that reading it
-- costs one row however long the rider's history. As with the balance (017), the database keeps it
-- right itself: triggers on tb_locacao_radio count every rental inserted, take away every one
-- deleted and move it from rider to rider when a rental's rider is changed, whoever writes the
-- rental (the procedures, the sample data, a bulk load, a statement typed by hand). A rider
-- without a row has had no rental.
--
-- A table of its own and not a column of tb_saldo_motoqueiro: the balance's rows belong to the
-- movements (created by a rider's first movement, emptied with the movements), and on PostgreSQL
-- each trigger holds the row it changes until its transaction ends: apart, the rentals' triggers
-- and the account's never queue on one another's rows.

CREATE TABLE tb_total_locacao_motoqueiro (
    nr_matricula INTEGER NOT NULL PRIMARY KEY
        REFERENCES tb_motoqueiro (nr_matricula) ON DELETE CASCADE ON UPDATE CASCADE,
    qt_locacao INTEGER NOT NULL DEFAULT 0
);

-- PostgreSQL: every rental rewrites its rider's row. Pages kept 90 % free leave room for the new
-- versions beside the old ones (updates that need no new index entry), and spread the few hundred
-- riders' rows over enough pages that the server reads the one asked for through the key; packed
-- into two pages, the table is read whole at every look-up (0.02-0.03 ms more, measured).
-- zelvora: postgres
ALTER TABLE tb_total_locacao_motoqueiro SET (fillfactor = 10);
-- zelvora: end

-- SQLite: one trigger per kind of write; the rider's row is created when missing, then changed.
-- zelvora: sqlite
CREATE TRIGGER tg_locacao_total_insert AFTER INSERT ON tb_locacao_radio
BEGIN
    INSERT OR IGNORE INTO tb_total_locacao_motoqueiro (nr_matricula, qt_locacao) VALUES (NEW.nr_matricula, 0);
    UPDATE tb_total_locacao_motoqueiro SET qt_locacao = qt_locacao + 1 WHERE nr_matricula = NEW.nr_matricula;
END;
-- zelvora: end

-- zelvora: sqlite
CREATE TRIGGER tg_locacao_total_delete AFTER DELETE ON tb_locacao_radio
BEGIN
    INSERT OR IGNORE INTO tb_total_locacao_motoqueiro (nr_matricula, qt_locacao) VALUES (OLD.nr_matricula, 0);
    UPDATE tb_total_locacao_motoqueiro SET qt_locacao = qt_locacao - 1 WHERE nr_matricula = OLD.nr_matricula;
END;
-- zelvora: end

-- zelvora: sqlite
CREATE TRIGGER tg_locacao_total_update AFTER UPDATE OF nr_matricula ON tb_locacao_radio
    WHEN NEW.nr_matricula IS NOT OLD.nr_matricula
BEGIN
    INSERT OR IGNORE INTO tb_total_locacao_motoqueiro (nr_matricula, qt_locacao) VALUES (OLD.nr_matricula, 0);
    UPDATE tb_total_locacao_motoqueiro SET qt_locacao = qt_locacao - 1 WHERE nr_matricula = OLD.nr_matricula;
    INSERT OR IGNORE INTO tb_total_locacao_motoqueiro (nr_matricula, qt_locacao) VALUES (NEW.nr_matricula, 0);
    UPDATE tb_total_locacao_motoqueiro SET qt_locacao = qt_locacao + 1 WHERE nr_matricula = NEW.nr_matricula;
END;
-- zelvora: end

-- PostgreSQL: one function for the three writes. The rider's row is created or changed in one
-- statement (ON CONFLICT), so two desks writing the rider's first rentals at once both count: the
-- second waits for the first's row and adds to it. TRUNCATE empties the counts with the rentals.
-- zelvora: postgres
CREATE FUNCTION fn_locacao_total() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP = 'TRUNCATE' THEN
        DELETE FROM tb_total_locacao_motoqueiro;
        RETURN NULL;
    END IF;
    IF TG_OP IN ('UPDATE', 'DELETE') THEN
        INSERT INTO tb_total_locacao_motoqueiro AS t (nr_matricula, qt_locacao) VALUES (OLD.nr_matricula, -1)
        ON CONFLICT (nr_matricula) DO UPDATE SET qt_locacao = t.qt_locacao + EXCLUDED.qt_locacao;
    END IF;
    IF TG_OP IN ('INSERT', 'UPDATE') THEN
        INSERT INTO tb_total_locacao_motoqueiro AS t (nr_matricula, qt_locacao) VALUES (NEW.nr_matricula, 1)
        ON CONFLICT (nr_matricula) DO UPDATE SET qt_locacao = t.qt_locacao + EXCLUDED.qt_locacao;
    END IF;
    RETURN NULL;
END
$$;
-- zelvora: end

-- zelvora: postgres
CREATE TRIGGER tg_locacao_total AFTER INSERT OR DELETE ON tb_locacao_radio
    FOR EACH ROW EXECUTE FUNCTION fn_locacao_total();
-- zelvora: end

-- zelvora: postgres
CREATE TRIGGER tg_locacao_total_update AFTER UPDATE OF nr_matricula ON tb_locacao_radio
    FOR EACH ROW WHEN (NEW.nr_matricula IS DISTINCT FROM OLD.nr_matricula) EXECUTE FUNCTION fn_locacao_total();
-- zelvora: end

-- zelvora: postgres
CREATE TRIGGER tg_locacao_total_truncate AFTER TRUNCATE ON tb_locacao_radio
    FOR EACH STATEMENT EXECUTE FUNCTION fn_locacao_total();
-- zelvora: end

-- The counts of the rentals already there. The triggers exist first: on PostgreSQL creating them
-- locks out other writers of the rentals until this migration commits, so no rental falls between
-- the count and the triggers.
INSERT INTO tb_total_locacao_motoqueiro (nr_matricula, qt_locacao)
SELECT nr_matricula, COUNT(*) FROM tb_locacao_radio GROUP BY nr_matricula;
