<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>FailureNotice</name>
    <message>
        <source>no_connection</source>
        <translation>Keine Verbindung zur Bank.</translation>
    </message>
    <message>
        <source>server_error</source>
        <translation>Die Bank hat mit einem Fehler geantwortet.</translation>
    </message>
    <message>
        <source>timed_out</source>
        <translation>Die Bank hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>try_again</source>
        <translation>Zum erneuten Versuch «Aktualisieren» drücken.</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>Die Antwort der Bank war nicht lesbar.</translation>
    </message>
</context>
<context>
    <name>FeedbackWidget</name>
    <message>
        <source>abroad</source>
        <translation>Aus dem Ausland</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>contact_us</source>
        <translation>Kontakt:</translation>
    </message>
    <message>
        <source>fail_to_send_feedback</source>
        <translation>Das Feedback konnte nicht gesendet werden</translation>
    </message>
    <message>
        <source>feedback_sent_successfully</source>
        <translation>Das Feedback wurde erfolgreich gesendet</translation>
    </message>
    <message>
        <source>info_feedback</source>
        <translation>Ihr Feedback hilft uns, diese Anwendung zu verbessern. Vielen Dank für Ihre Hilfe!</translation>
    </message>
    <message>
        <source>send_feedback</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>your_email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>your_feedback</source>
        <translation>Feedback</translation>
    </message>
</context>
<context>
    <name>FlickableListWidget</name>
    <message>
        <source>list_is_empty</source>
        <translation>Leere Liste</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Wird geladen...</translation>
    </message>
</context>
<context>
    <name>HoldMenuListWidget</name>
    <message>
        <source>latest_news</source>
        <translation>Nachrichten</translation>
    </message>
</context>
<context>
    <name>InfoWidget</name>
    <message>
        <source>cvtext</source>
        <translation>Wo immer Sie sind und wann immer Sie möchten: Diese Finanzplattform verbindet Analysen und Informationen und hält Sie ständig mit den Märkten in Verbindung.</translation>
    </message>
    <message>
        <source>feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>whatsnew</source>
        <translation>&lt;b&gt;Version 2.1.3&lt;/b&gt;&lt;ul&gt;&lt;li&gt;Schnellerer Start bei langsamer Verbindung&lt;/li&gt;&lt;li&gt;Der Zugangsschlüssel wird 30 Tage lang sicher aufbewahrt&lt;/li&gt;&lt;li&gt;Kleine Korrekturen in den Nachrichtenseiten&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Version 2.1&lt;/b&gt;&lt;ul&gt;&lt;li&gt;Persönliche Seiten: Ihre bei der Bank gespeicherten Beobachtungslisten wählen und bearbeiten&lt;/li&gt;&lt;li&gt;Eingabe des Level-3-Codes bei der Anmeldung&lt;/li&gt;&lt;li&gt;Neue Märkte für Nachrichten und Top/Flop&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Version 2.0&lt;/b&gt;&lt;ul&gt;&lt;li&gt;Echtzeitkurse (SIX) für angemeldete Kunden&lt;/li&gt;&lt;li&gt;Automatische Aktualisierung mit wählbarem Intervall&lt;/li&gt;&lt;li&gt;Intraday-Charts zu jedem Titel&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Version 1.0&lt;/b&gt;&lt;ul&gt;&lt;li&gt;Beobachtungsliste, Indizes, Devisen und Top/Flop&lt;/li&gt;&lt;li&gt;Finanznachrichten mit vollständigem Artikel&lt;/li&gt;&lt;li&gt;Suche in der Titeldatenbank&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
</context>
<context>
    <name>KeyboardNavigator</name>
    <message>
        <source>discard_draft</source>
        <translation>Den geschriebenen Text verwerfen?</translation>
    </message>
</context>
<context>
    <name>Level3Dialog</name>
    <message>
        <source>cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>level_3_message</source>
        <translation>Bitte geben Sie den Code des Feldes</translation>
    </message>
    <message>
        <source>level_3_message_end</source>
        <translation>Ihrer Karte ein</translation>
    </message>
</context>
<context>
    <name>KeyMap</name>
    <message>
        <source>keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>key_tabs</source>
        <translation>Den Reiter an dieser Stelle der Reiterleiste zeigen</translation>
    </message>
    <message>
        <source>key_rows</source>
        <translation>Durch die Zeilen einer Liste gehen</translation>
    </message>
    <message>
        <source>key_pages</source>
        <translation>Um eine Bildschirmseite blättern, zur ersten oder zur letzten Zeile</translation>
    </message>
    <message>
        <source>key_open</source>
        <translation>Die gewählte Zeile öffnen</translation>
    </message>
    <message>
        <source>key_row_menu</source>
        <translation>Das Menü der gewählten Zeile öffnen</translation>
    </message>
    <message>
        <source>key_menu</source>
        <translation>Das Menü des Bildschirms öffnen; Auf, Ab und Eingabe wählen, Esc schließt es</translation>
    </message>
    <message>
        <source>key_back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>key_refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>key_search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>key_focus</source>
        <translation>Zwischen den Feldern und Knöpfen wechseln</translation>
    </message>
    <message>
        <source>key_quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>QuoteDetailsListWidget</name>
    <message>
        <source>details_table</source>
        <translation>Details</translation>
    </message>
</context>
<context>
    <name>StatusAccessible</name>
    <message>
        <source>local_restriction</source>
        <translation>Örtliche Einschränkung</translation>
    </message>
</context>
<context>
    <name>LoginVC</name>
    <message>
        <source>loginpassword_missing</source>
        <translation>Benutzername/Passwort fehlt</translation>
    </message>
    <message>
        <source>wrong_level_3</source>
        <translation>Ihr Level-3-Code ist nicht korrekt.</translation>
    </message>
    <message>
        <source>wrong_login</source>
        <translation>Ihr Benutzername oder Passwort ist nicht korrekt, oder der Dienst ist nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>LoginWidget</name>
    <message>
        <source>loading</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>login_footer</source>
        <translation>Ihr Benutzername und Ihr Passwort dienen nur dazu, einen Zugangsschlüssel für Echtzeitkurse (SIX) zu erhalten; sie werden nicht gespeichert. Dieser Schlüssel bleibt 30 Tage auf Ihrem Zivod gespeichert, danach müssen Sie sich erneut anmelden. Mit der Schaltfläche 'Abmelden' löschen Sie den Schlüssel und kehren zur verzögerten Version zurück.</translation>
    </message>
    <message>
        <source>login_header</source>
        <translation>Bitte melden Sie sich an, um Zugang zu Echtzeitkursen (SIX) zu erhalten.</translation>
    </message>
    <message>
        <source>loginpassword_missing</source>
        <translation>Benutzername/Passwort fehlt</translation>
    </message>
    <message>
        <source>credentials_not_latin1</source>
        <translation>Benutzername oder Passwort enthält ein Zeichen, das nicht an die Bank gesendet werden kann (etwa €). Es können nur westeuropäische Buchstaben, Ziffern und Zeichen gesendet werden.</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>username</source>
        <translation>Benutzername</translation>
    </message>
</context>
<context>
    <name>LogoutWidget</name>
    <message>
        <source>logout_header</source>
        <translation>Nach der Abmeldung werden die Daten 15 Minuten verzögert angezeigt. Möchten Sie fortfahren?</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>austrian</source>
        <translation>Österreich</translation>
    </message>
    <message>
        <source>canadian</source>
        <translation>Kanada</translation>
    </message>
    <message>
        <source>ch</source>
        <translation>Schweiz</translation>
    </message>
    <message>
        <source>de</source>
        <translation>Deutschland</translation>
    </message>
    <message>
        <source>euronext</source>
        <translation>Euronext</translation>
    </message>
    <message>
        <source>fr</source>
        <translation>Euronext</translation>
    </message>
    <message>
        <source>german</source>
        <translation>Deutschland</translation>
    </message>
    <message>
        <source>italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>scandinavian</source>
        <translation>Skandinavien</translation>
    </message>
    <message>
        <source>six</source>
        <translation>Schweiz</translation>
    </message>
    <message>
        <source>sk</source>
        <translation>Skandinavien</translation>
    </message>
    <message>
        <source>us</source>
        <translation>US</translation>
    </message>
</context>
<context>
    <name>MenuListWidget</name>
    <message>
        <source>Do you really want to restore the application?</source>
        <translation>Möchten Sie die Anwendung wirklich zurücksetzen?</translation>
    </message>
    <message>
        <source>about_text</source>
        <translation>%1 %2
Kurse, Nachrichten und Charts für die Kundschaft von Calvento.</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>info</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>show_hide_tabs</source>
        <translation>Reiter ein-/ausblenden</translation>
    </message>
    <message>
        <source>sort_lastchange</source>
        <translation>Nach letzter Veränderung sortieren</translation>
    </message>
    <message>
        <source>sort_manual</source>
        <translation>Manuell sortieren</translation>
    </message>
    <message>
        <source>sort_name</source>
        <translation>Nach Name sortieren</translation>
    </message>
    <message>
        <source>sort_symbol</source>
        <translation>Nach Symbol sortieren</translation>
    </message>
</context>
<context>
    <name>MoversWidget</name>
    <message>
        <source>market</source>
        <translation>Markt</translation>
    </message>
</context>
<context>
    <name>NewsContentWidget</name>
    <message>
        <source>back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>NewsWidget</name>
    <message>
        <source>back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>market</source>
        <translation>Markt</translation>
    </message>
</context>
<context>
    <name>PageListWidget</name>
    <message>
        <source>local</source>
        <translation>Lokale Liste</translation>
    </message>
</context>
<context>
    <name>PageWidget</name>
    <message>
        <source>back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>QuoteChartMenuListWidget</name>
    <message>
        <source>all</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>five_years</source>
        <translation>Fünf Jahre</translation>
    </message>
    <message>
        <source>one_day</source>
        <translation>Ein Tag</translation>
    </message>
    <message>
        <source>one_month</source>
        <translation>Ein Monat</translation>
    </message>
    <message>
        <source>one_week</source>
        <translation>Eine Woche</translation>
    </message>
    <message>
        <source>one_year</source>
        <translation>Ein Jahr</translation>
    </message>
    <message>
        <source>six_months</source>
        <translation>Sechs Monate</translation>
    </message>
</context>
<context>
    <name>QuoteChartWidget</name>
    <message>
        <source>back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>chart</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>Querformat</translation>
    </message>
</context>
<context>
    <name>QuoteDetailsListDelegate</name>
    <message>
        <source>ask</source>
        <translation>Brief</translation>
    </message>
    <message>
        <source>ask_size</source>
        <translation>Briefvolumen</translation>
    </message>
    <message>
        <source>bid</source>
        <translation>Geld</translation>
    </message>
    <message>
        <source>bid_size</source>
        <translation>Geldvolumen</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Schlusskurs</translation>
    </message>
    <message>
        <source>high</source>
        <translation>Tageshoch</translation>
    </message>
    <message>
        <source>high52</source>
        <translation>52-Wochen-Hoch</translation>
    </message>
    <message>
        <source>low</source>
        <translation>Tagestief</translation>
    </message>
    <message>
        <source>low52</source>
        <translation>52-Wochen-Tief</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine Angabe</translation>
    </message>
</context>
<context>
    <name>QuoteDetailsMenuListWidget</name>
    <message>
        <source>add_this_title</source>
        <translation>Diesen Titel hinzufügen</translation>
    </message>
    <message>
        <source>chart</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>latest_news</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>price_alert</source>
        <translation>Kursalarm…</translation>
    </message>
</context>
<context>
    <name>QuoteDetailsWidget</name>
    <message>
        <source>back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>no_network</source>
        <translation>Kein Netzwerk</translation>
    </message>
    <message>
        <source>change</source>
        <translation>Veränderung</translation>
    </message>
    <message>
        <source>trade_it_online</source>
        <translation>Online handeln</translation>
    </message>
</context>
<context>
    <name>QuoteHoldMenuListWidget</name>
    <message>
        <source>menu_delete</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>menu_move_bottom</source>
        <translation>Ganz nach unten</translation>
    </message>
    <message>
        <source>menu_move_down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>menu_move_top</source>
        <translation>Ganz nach oben</translation>
    </message>
    <message>
        <source>menu_move_up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>remove_from_local_list</source>
        <translation>%0 aus der lokalen Liste entfernen?</translation>
    </message>
    <message>
        <source>remove_from_personal_page</source>
        <translation>%0 von der persönlichen Seite entfernen?</translation>
    </message>
</context>
<context>
    <name>QuoteMenuListWidget</name>
    <message>
        <source>add_stock</source>
        <translation>Titel hinzufügen</translation>
    </message>
    <message>
        <source>clear_list</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>reset_quotes</source>
        <translation>Möchten Sie Ihre Kursliste wirklich löschen?</translation>
    </message>
    <message>
        <source>reset_to_smi</source>
        <translation>SMI wiederherstellen</translation>
    </message>
    <message>
        <source>restore_smi</source>
        <translation>Möchten Sie die SMI-Liste wirklich wiederherstellen?</translation>
    </message>
    <message>
        <source>select_a_page</source>
        <translation>Seite wählen</translation>
    </message>
</context>
<context>
    <name>QuoteWidget</name>
    <message>
        <source>refresh</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>SearchWidget</name>
    <message>
        <source>refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>search_it</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>search_hits</source>
        <translation>%1 Treffer</translation>
    </message>
</context>
<context>
    <name>SelectPageWidget</name>
    <message>
        <source>back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>local_list</source>
        <translation>Lokale Liste</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>_120</source>
        <translation>2 Minuten</translation>
    </message>
    <message>
        <source>_15</source>
        <translation>15 Sekunden</translation>
    </message>
    <message>
        <source>_30</source>
        <translation>30 Sekunden</translation>
    </message>
    <message>
        <source>_300</source>
        <translation>5 Minuten</translation>
    </message>
    <message>
        <source>_45</source>
        <translation>45 Sekunden</translation>
    </message>
    <message>
        <source>_60</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>_7</source>
        <translation>7 Sekunden</translation>
    </message>
    <message>
        <source>auto_update</source>
        <translation>Automatisch aktualisieren</translation>
    </message>
    <message>
        <source>currencies</source>
        <translation>Devisen</translation>
    </message>
    <message>
        <source>customers_only</source>
        <translation>Nur für angemeldete Kunden</translation>
    </message>
    <message>
        <source>first_tab_active</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>last</source>
        <translation>Zuletzt</translation>
    </message>
    <message>
        <source>listoptions</source>
        <translation>Allgemeine Optionen</translation>
    </message>
    <message>
        <source>multilingual</source>
        <translation>Nachrichten: mehrsprachig</translation>
    </message>
    <message>
        <source>no</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>refresh_interval</source>
        <translation>Aktualisierungsintervall</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>Alles zurücksetzen</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>price_alerts</source>
        <translation>Kursalarme</translation>
    </message>
    <message>
        <source>armed_count</source>
        <translation>%1 aktiv</translation>
    </message>
    <message>
        <source>keep_watching</source>
        <translation>Alarme weiter beobachten, wenn das Fenster geschlossen ist</translation>
    </message>
</context>
<context>
    <name>StatusWidget</name>
    <message>
        <source>delayed</source>
        <translation>Verzögert</translation>
    </message>
    <message>
        <source>last_good_refresh</source>
        <translation>Letzte gültige Aktualisierung</translation>
    </message>
    <message>
        <source>last_refresh</source>
        <translation>Letzte Aktualisierung</translation>
    </message>
    <message>
        <source>local_restriction_text</source>
        <translation>Diese Anwendung und die darin enthaltenen Informationen stellen weder ein Angebot noch eine Aufforderung zur Nutzung der Dienstleistungen von Calvento dar, die nur für ein öffentliches Angebot in der Schweiz bestimmt sind. Dieser Dienst steht nur Kunden von Calvento zur Verfügung.</translation>
    </message>
    <message>
        <source>real_time</source>
        <translation>Echtzeit</translation>
    </message>
</context>
<context>
    <name>TabMenuDelegate</name>
    <message>
        <source>currencies</source>
        <translation>Devisen</translation>
    </message>
    <message>
        <source>info</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>search_it</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>TabMenuWidget</name>
    <message>
        <source>tabs</source>
        <translation>Register</translation>
    </message>
</context>
<context>
    <name>VersionMessageWidget</name>
    <message>
        <source>exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>AlertNotifier</name>
    <message>
        <source>alert_rose_to</source>
        <translation>%1 ist auf %2 gestiegen</translation>
    </message>
    <message>
        <source>alert_fell_to</source>
        <translation>%1 ist auf %2 gefallen</translation>
    </message>
    <message>
        <source>alert_moved</source>
        <translation>%1 hat sich heute um %2 bewegt</translation>
    </message>
    <message>
        <source>alert_body</source>
        <translation>%1 %2, Veränderung %3 (%4), um %5</translation>
    </message>
    <message>
        <source>alert_real_time</source>
        <translation>Echtzeitkurs</translation>
    </message>
    <message>
        <source>alert_delayed</source>
        <translation>Kurs um 15 Minuten verzögert</translation>
    </message>
    <message>
        <source>alert_show</source>
        <translation>Details anzeigen</translation>
    </message>
</context>
<context>
    <name>AlertTray</name>
    <message>
        <source>tray_show</source>
        <translation>Calvento anzeigen</translation>
    </message>
    <message>
        <source>tray_pause</source>
        <translation>Alarme pausieren</translation>
    </message>
    <message>
        <source>tray_resume</source>
        <translation>Alarme fortsetzen</translation>
    </message>
    <message>
        <source>tray_quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>tray_paused</source>
        <translation>Calvento: Kursalarme pausiert</translation>
    </message>
    <message>
        <source>tray_armed</source>
        <translation>Calvento: %1 Kursalarme aktiv</translation>
    </message>
</context>
<context>
    <name>PriceAlertDialog</name>
    <message>
        <source>price_alert</source>
        <translation>Kursalarm</translation>
    </message>
    <message>
        <source>last_price</source>
        <translation>Letzter Kurs: %1 %2</translation>
    </message>
    <message>
        <source>rises_to</source>
        <translation>Steigt auf mindestens</translation>
    </message>
    <message>
        <source>falls_to</source>
        <translation>Fällt auf höchstens</translation>
    </message>
    <message>
        <source>change_beyond</source>
        <translation>Veränderung heute über ± %</translation>
    </message>
    <message>
        <source>not_a_number</source>
        <translation>«%1» ist keine Zahl.</translation>
    </message>
    <message>
        <source>no_condition</source>
        <translation>Bitte mindestens eine Bedingung eingeben.</translation>
    </message>
    <message>
        <source>rises_not_above</source>
        <translation>«Steigt auf» muss über dem letzten Kurs (%1) liegen.</translation>
    </message>
    <message>
        <source>falls_not_below</source>
        <translation>«Fällt auf» muss unter %1 liegen.</translation>
    </message>
    <message>
        <source>percent_not_positive</source>
        <translation>Die Veränderung muss ein Prozentsatz über 0 sein.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>AlertListDelegate</name>
    <message>
        <source>rises_to_short</source>
        <translation>steigt auf %1</translation>
    </message>
    <message>
        <source>falls_to_short</source>
        <translation>fällt auf %1</translation>
    </message>
    <message>
        <source>change_beyond_short</source>
        <translation>bewegt sich über ±%1 %</translation>
    </message>
    <message>
        <source>armed</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>fired_at</source>
        <translation>Ausgelöst %1 bei %2</translation>
    </message>
    <message>
        <source>last_seen</source>
        <translation>letzter Kurs %1 um %2</translation>
    </message>
</context>
<context>
    <name>AlertHoldMenuListWidget</name>
    <message>
        <source>edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>rearm</source>
        <translation>Wieder aktivieren</translation>
    </message>
    <message>
        <source>remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>AlertListWidget</name>
    <message>
        <source>price_alerts</source>
        <translation>Kursalarme</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Zurück</translation>
    </message>
</context>
</TS>
