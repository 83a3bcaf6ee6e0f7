#!/usr/bin/env python3
"""Writes the seed files of fuzz_open_database into corpus/open_database/.

Small SQLite files (512-byte pages) in the layout the service writes: the
identity table, PRAGMA user_version and data tables with an id column.
Run once; the files are committed.
"""
import os
import sqlite3

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "open_database")
IDENTITY = ("CREATE TABLE HBR_Identity (modelName TEXT NOT NULL, modelCode TEXT NOT NULL, "
            "version INTEGER NOT NULL, description TEXT NOT NULL)")


def make(name, statements):
    path = os.path.join(HERE, name)
    if os.path.exists(path):
        os.remove(path)
    db = sqlite3.connect(path)
    db.execute("PRAGMA page_size = 512")
    for s in statements:
        db.execute(s)
    db.commit()
    db.execute("VACUUM")
    db.close()
    return path


def ours(model, code, version, tables):
    return [IDENTITY, f"INSERT INTO HBR_Identity VALUES ('{model}', '{code}', {version}, 'seed')",
            f"PRAGMA user_version = {version}"] + tables


os.makedirs(HERE, exist_ok=True)
fuzz = make("fuzz_model_v1", ours("M_Fuzz", "FZ", 1, [
    "CREATE TABLE T_Fuzz_1 (id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "CName_1 TEXT NOT NULL DEFAULT '', CValue_1 REAL NOT NULL DEFAULT 0.0)",
    "INSERT INTO T_Fuzz_1 (CName_1, CValue_1) VALUES ('O''Brien', 1.5), ('船体', -2)"]))
make("project_v1", ours("M_ProjectData", "PD", 1, [
    "CREATE TABLE T_D2_Section_14 (id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "CName_14 TEXT NOT NULL DEFAULT '', CXpos_14 REAL NOT NULL DEFAULT 0.0)",
    "INSERT INTO T_D2_Section_14 (CName_14, CXpos_14) VALUES ('midship', 120.5)"]))
make("foreign", ["CREATE TABLE drawings (id INTEGER PRIMARY KEY, name TEXT)",
                 "INSERT INTO drawings (name) VALUES ('midship section')"])
make("identity_view", ["CREATE VIEW HBR_Identity AS SELECT 'M_Fuzz' AS modelName, 'FZ' AS modelCode, "
                       "1 AS version, '' AS description"])
with open(fuzz, "rb") as f:
    whole = f.read()
with open(os.path.join(HERE, "fuzz_model_truncated"), "wb") as f:
    f.write(whole[: len(whole) // 2])
with open(os.path.join(HERE, "not_sqlite"), "wb") as f:
    f.write(b"SQLite format 2\0 this is a ship drawing, not a database\n")
