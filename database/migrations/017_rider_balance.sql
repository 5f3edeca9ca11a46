-- Zelvora Moto-Taxi 24:00 - the rider's running balance, version 17.
--
-- The balance of a rider (credits less debits over his movements) is kept in tb_saldo_motoqueiro,
-- so that reading it costs one row however long the rider's history. The database keeps it right
-- itself: triggers on tb_movimento_motoqueiro add every movement inserted, take away every one
-- deleted and replace the old effect by the new on an update, whoever writes the movement (the
-- procedures, the sample data, a bulk load, a statement typed by hand). A rider without a row
-- has a balance of 0.

CREATE TABLE tb_saldo_motoqueiro (
    nr_matricula INTEGER NOT NULL PRIMARY KEY
        REFERENCES tb_motoqueiro (nr_matricula) ON DELETE CASCADE ON UPDATE CASCADE,
    vl_saldo {{MONEY}} NOT NULL DEFAULT 0
);

-- SQLite: one trigger per kind of write; the rider's row is created when missing, then changed.
-- zelvora: sqlite
CREATE TRIGGER tg_movmoto_saldo_insert AFTER INSERT ON tb_movimento_motoqueiro
BEGIN
    INSERT OR IGNORE INTO tb_saldo_motoqueiro (nr_matricula, vl_saldo) VALUES (NEW.nr_matricula, 0);
    UPDATE tb_saldo_motoqueiro
       SET vl_saldo = vl_saldo + (CASE WHEN NEW.fl_credito = 1 THEN NEW.vl_movimento ELSE -NEW.vl_movimento END)
     WHERE nr_matricula = NEW.nr_matricula;
END;
-- zelvora: end

-- zelvora: sqlite
CREATE TRIGGER tg_movmoto_saldo_delete AFTER DELETE ON tb_movimento_motoqueiro
BEGIN
    INSERT OR IGNORE INTO tb_saldo_motoqueiro (nr_matricula, vl_saldo) VALUES (OLD.nr_matricula, 0);
    UPDATE tb_saldo_motoqueiro
       SET vl_saldo = vl_saldo - (CASE WHEN OLD.fl_credito = 1 THEN OLD.vl_movimento ELSE -OLD.vl_movimento END)
     WHERE nr_matricula = OLD.nr_matricula;
END;
-- zelvora: end

-- zelvora: sqlite
CREATE TRIGGER tg_movmoto_saldo_update AFTER UPDATE OF nr_matricula, fl_credito, vl_movimento ON tb_movimento_motoqueiro
BEGIN
    INSERT OR IGNORE INTO tb_saldo_motoqueiro (nr_matricula, vl_saldo) VALUES (OLD.nr_matricula, 0);
    UPDATE tb_saldo_motoqueiro
       SET vl_saldo = vl_saldo - (CASE WHEN OLD.fl_credito = 1 THEN OLD.vl_movimento ELSE -OLD.vl_movimento END)
     WHERE nr_matricula = OLD.nr_matricula;
    INSERT OR IGNORE INTO tb_saldo_motoqueiro (nr_matricula, vl_saldo) VALUES (NEW.nr_matricula, 0);
    UPDATE tb_saldo_motoqueiro
       SET vl_saldo = vl_saldo + (CASE WHEN NEW.fl_credito = 1 THEN NEW.vl_movimento ELSE -NEW.vl_movimento END)
     WHERE nr_matricula = NEW.nr_matricula;
END;
-- zelvora: end

-- PostgreSQL: one function for the three writes. The rider's row is created or changed in one
-- statement (ON CONFLICT), so two desks posting the rider's first movements at once both count:
-- the second waits for the first's row and adds to it. TRUNCATE empties the balances with the
-- movements.
-- zelvora: postgres
CREATE FUNCTION fn_movmoto_saldo() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP = 'TRUNCATE' THEN
        DELETE FROM tb_saldo_motoqueiro;
        RETURN NULL;
    END IF;
    IF TG_OP IN ('UPDATE', 'DELETE') THEN
        INSERT INTO tb_saldo_motoqueiro AS s (nr_matricula, vl_saldo)
        VALUES (OLD.nr_matricula, CASE WHEN OLD.fl_credito = 1 THEN -OLD.vl_movimento ELSE OLD.vl_movimento END)
        ON CONFLICT (nr_matricula) DO UPDATE SET vl_saldo = s.vl_saldo + EXCLUDED.vl_saldo;
    END IF;
    IF TG_OP IN ('INSERT', 'UPDATE') THEN
        INSERT INTO tb_saldo_motoqueiro AS s (nr_matricula, vl_saldo)
        VALUES (NEW.nr_matricula, CASE WHEN NEW.fl_credito = 1 THEN NEW.vl_movimento ELSE -NEW.vl_movimento END)
        ON CONFLICT (nr_matricula) DO UPDATE SET vl_saldo = s.vl_saldo + EXCLUDED.vl_saldo;
    END IF;
    RETURN NULL;
END
$$;
-- zelvora: end

-- zelvora: postgres
CREATE TRIGGER tg_movmoto_saldo AFTER INSERT OR DELETE OR UPDATE OF nr_matricula, fl_credito, vl_movimento
    ON tb_movimento_motoqueiro FOR EACH ROW EXECUTE FUNCTION fn_movmoto_saldo();
-- zelvora: end

-- zelvora: postgres
CREATE TRIGGER tg_movmoto_saldo_truncate AFTER TRUNCATE ON tb_movimento_motoqueiro
    FOR EACH STATEMENT EXECUTE FUNCTION fn_movmoto_saldo();
-- zelvora: end

-- The balances of the movements already there. The triggers exist first: on PostgreSQL creating
-- them locks out other writers of the movements until this migration commits, so no movement
-- falls between the sum and the triggers.
INSERT INTO tb_saldo_motoqueiro (nr_matricula, vl_saldo)
SELECT nr_matricula, SUM(CASE WHEN fl_credito = 1 THEN vl_movimento ELSE -vl_movimento END)
FROM tb_movimento_motoqueiro GROUP BY nr_matricula;
